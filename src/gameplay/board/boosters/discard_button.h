#pragma once

#include "gameplay/board/boosters/action_button.h"

namespace kio {

/// Lays up to three tray tiles onto the piles.
class Gameplay_DiscardButton : public Gameplay_ActionButton {
public:
    Gameplay_DiscardButton() : Gameplay_ActionButton(Booster::discard, "c_SuperUndo") {}

    AudioClip playOnAudio;

    bool IsDiscardPlayable() const;
    void Discard();
    /// The continue after a full tray: resumes play and discards, whatever is open or moving. It spends nothing.
    void PlayOn();

private:
    bool IsPlayable() const override { return IsDiscardPlayable(); }
    void Apply() override { Discard(); }
};

}  // namespace kio
