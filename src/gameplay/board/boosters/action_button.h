#pragma once

#include <string_view>

#include "data/rewards/boosters.h"
#include "engine/audio/audio_clip.h"
#include "engine/engine.h"

namespace kio {

class JuicyButton;

/// The tap path that the three boosters share: test, spend, report, sound, effect.
class Gameplay_ActionButton : public Component {
public:
    Ref<JuicyButton> button;
    AudioClip usedAudio;

    void Clicked();

    void OnCreate() override;

protected:
    Gameplay_ActionButton(Booster booster, std::string_view analyticsEvent)
        : booster_(booster), analyticsEvent_(analyticsEvent) {}

    /// The level takes input, and no field tile is moving.
    static bool IsBoardReady();

private:
    virtual bool IsPlayable() const = 0;
    virtual void Apply() = 0;

    void UsedViaButton();
    void SetInteractableState();

    Booster booster_;
    std::string_view analyticsEvent_;
};

}  // namespace kio
