/*
 * Turns pointer calls into events, as long as `interactable` holds; the plain event fires before
 * its extended twin.
 */
#include "ui/buttons/button_extended.h"

#include "ui/buttons/click_sound.h"

namespace kio {

void ButtonExtended::OnPointerDown(const PointerEvent& pointer) {
    if (!interactable) return;
    onPress();
    onPressExtended(pointer);
    // Set after the events, so handlers of `onPress` still read `isPressing()` as false.
    isPressing_ = true;
    if (playClickAudioOnPress) PlayClickSound(customClickAudio);
}

void ButtonExtended::OnPointerUp(const PointerEvent& pointer) {
    if (!interactable) return;
    onRelease();
    onReleaseExtended(pointer);
    isPressing_ = false;
}

void ButtonExtended::OnPointerClick(const PointerEvent& pointer) {
    // A drag that ends on the button does not count as a click.
    if (!interactable || pointer.dragging) return;
    onClick();
    if (playClickAudioOnClick) PlayClickSound(customClickAudio);
}

void ButtonExtended::OnPointerEnter(const PointerEvent&) {
    if (interactable) onEnter();
}

void ButtonExtended::OnPointerExit(const PointerEvent&) {
    if (interactable) onExit();
}

}  // namespace kio
