#pragma once

#include "core/tween/tween_data.h"
#include "engine/audio/audio_clip.h"
#include "engine/object/component.h"
#include "engine/task/task.h"

namespace kio {

class Image;
class ParticleSystem;
class SlicedFilledImage;
class Text;

/// A progress bar that shows "3/10" and counts up. `kit::Bar` builds one.
class UIBar : public Component {
public:
    TweenDataFloat barGlowAppearTD;
    TweenDataFloat barGlowDisappearTD;
    /// Only its duration and ease count.
    TweenDataFloat barFillTD;
    Ref<Text> textField;
    Ref<SlicedFilledImage> bar;
    /// Rides on the front of the fill, and so is anchored to the bar's left edge.
    Ref<Image> barGlow;
    Ref<ParticleSystem> barGlowPS;
    AudioClip barIncreaseAudio;

    /// The number shown, also during a change.
    int cur() const { return cur_; }
    int max() const { return max_; }

    /// With a maximum of 0 the bar is empty.
    void Init(int cur, int max);
    /// Completes when the bar has arrived.
    Task<> ChangeValue(int to);
    /// Moves the fill and its glow at once, and leaves the text alone.
    void ChangeValueNormalized(float value);

    void ShowBarGlow();
    void HideBarGlow();

private:
    float FillOf(int value) const;
    void ShowCount(int value);

    int cur_ = 0;
    int max_ = 0;
};

}  // namespace kio
