#pragma once

#include "data/rewards/boosters.h"
#include "engine/audio/audio_clip.h"
#include "engine/object/component.h"
#include "engine/task/promise.h"

namespace kio {

class ButtonBase;
class Popup;

/// Presents a prebooster that has just unlocked, with a few of it as a gift.
class PreboosterUnlockPopup : public Component {
public:
    Prebooster prebooster = Prebooster::tornado;
    Ref<ButtonBase> button;
    Ref<Popup> popup;
    AudioClip openAudio;

    int amount() const;
    /// Completes when the gift has been claimed and has landed.
    Task<bool> Open();

    void Start() override;

private:
    Task<> Claim();

    Promise<bool> promise_;
};

Ref<PreboosterUnlockPopup> BuildPreboosterUnlockPopup(Object& parent, Prebooster prebooster);

}  // namespace kio
