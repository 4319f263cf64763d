#pragma once

#include "engine/audio/audio_clip.h"
#include "ui/buttons/button_base.h"

namespace kio {

/// A button without a look, which reports everything the finger does on it.
class ButtonExtended : public ButtonBase {
public:
    Event<> onPress;
    Event<> onRelease;
    Event<> onEnter;
    Event<> onExit;
    Event<PointerEvent> onPressExtended;
    Event<PointerEvent> onReleaseExtended;

    bool interactable = true;
    bool playClickAudioOnPress = false;
    bool playClickAudioOnClick = false;
    /// In place of the standard click.
    AudioClip customClickAudio;

    bool isPressing() const { return isPressing_; }

    void OnPointerDown(const PointerEvent& pointer) override;
    void OnPointerUp(const PointerEvent& pointer) override;
    void OnPointerClick(const PointerEvent& pointer) override;
    void OnPointerEnter(const PointerEvent& pointer) override;
    void OnPointerExit(const PointerEvent& pointer) override;

private:
    bool isPressing_ = false;
};

}  // namespace kio
