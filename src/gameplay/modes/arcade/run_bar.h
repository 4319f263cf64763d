#pragma once

#include <functional>

#include "core/tween/tween_data.h"
#include "engine/engine.h"
#include "engine/tween/tween.h"

namespace kio {

class AudioSource;
class CanvasGroup;
class Image;
class ParticleSystem;
class SlicedFilledImage;

/// The time bar of the run modes, which burns down like a fuse.
class Gameplay_KioRunBar : public Component {
public:
    /// The colour by fill.
    Gradient barGradient;
    TweenDataFloat barGlowAppearTD;
    TweenDataFloat barGlowDisappearTD;
    /// The duration and ease of a refill.
    TweenDataFloat addTimeTD;

    Ref<CanvasGroup> graphics;
    Ref<SlicedFilledImage> bar;
    Ref<Image> barGlow;
    Ref<ParticleSystem> barGlowPS;
    Ref<AudioSource> tickAudioSource;

    /// In every frame that the time is used up and still runs.
    Event<> OnTimeOut;

    /// Time runs whenever the condition holds.
    void Init(float maxTime, std::function<bool()> updateConditionGetter);
    float curTime() const { return curTime_; }
    /// No time is taken while the bar refills. What a refill under way has not added yet is lost.
    void AddTime(float seconds);

    void Show();
    /// Only for a win: under the lose panel it stays.
    void Hide();

    void Update() override;

private:
    void DecreaseTime();
    void ShowBarGlow();
    void HideBarGlow();
    void UpdateVisuals();

    std::function<bool()> updateConditionGetter_;
    float maxTime_ = 8;
    float curTime_ = 8;
    Tween refill_;
    bool isBarGlowEnabled_ = false;
};

/// For the tray, in its units.
Ref<Gameplay_KioRunBar> BuildKioRunBar(Object& tray);

}  // namespace kio
