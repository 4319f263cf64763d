/*
 * Gives a button its squash on press and its bounce on release, and its look when disabled.
 * `OnPointerDown` squashes and sets `pressed_`; click, exit, the end of a drag and disabling all
 * go through `Release`, which acts once per press. `JuicyButtonBouncer` hangs on the press and
 * release events to pause an idle bounce meanwhile.
 */
#include "ui/buttons/juicy_button.h"

#include "core/localization/strings.h"
#include "core/tween/tween_utils.h"
#include "engine/canvas/image.h"
#include "engine/text/text.h"
#include "ui/buttons/click_sound.h"

namespace kio {
namespace {

constexpr float kStepSeconds = 0.1f;

}  // namespace

void JuicyButton::SetInteractable(bool interactable) {
    // A disabled button hears no release, and would stay squashed.
    if (!interactable) Release(false);
    interactable_ = interactable;

    if (textField && changeTextColorOnDisabled) {
        textField->SetColor(interactable ? originalTextColor : disabledTextColor);
    }
    if (textField && changeTextMaterialOnDisabled) {
        Strings::SetMaterial(textField, interactable ? originalTextMaterial : disabledTextMaterial);
    }

    const Ref<Image> face = image();
    if (!face) return;
    if (changeColorOnDisabled) face->SetColor(interactable ? originalColor : disabledColor);
    if (!changeSpriteOnDisabled || !disabledSprite) return;
    if (!interactable) {
        // Taken at the first disabling and kept, so disabling twice in a row does not store the
        // disabled sprite as the original.
        if (!originalSprite) originalSprite = face->sprite();
        face->SetSprite(disabledSprite);
    } else if (originalSprite) {
        face->SetSprite(originalSprite);
    }
}

Ref<Image> JuicyButton::image() const { return image_ ? image_ : object().Get<Image>(); }

Ref<Object> JuicyButton::juicyTransform() const { return juicyTransform_ ? juicyTransform_ : Ref<Object>(object()); }

void JuicyButton::SetStartScale(float x, float y) {
    startScale_ = {x, y};
    startScaleSet_ = true;
}

void JuicyButton::OnPointerDown(const PointerEvent&) {
    if (!interactable_) return;
    const Ref<Object> target = juicyTransform();
    tween_.Kill();
    // Unless set beforehand, the rest scale is taken at the first press and kept, so later presses
    // in mid-tween cannot shift it.
    if (!startScaleSet_) SetStartScale(target->localScale().x, target->localScale().y);
    target->SetLocalScale(startScale_);
    tween_ = Tweens::Scale(target, ScaledBy(pressedSize), kStepSeconds);
    if (changeColorOnPress && image()) image()->SetColor(pressedColor);
    pressed_ = true;
    onPress();
}

void JuicyButton::OnPointerUp(const PointerEvent& pointer) {
    // Only a drag is released here, without a bounce; a plain tap is left to `OnPointerClick`.
    if (interactable_ && pointer.dragging) Release(false);
}

void JuicyButton::OnPointerClick(const PointerEvent&) {
    if (!interactable_) return;
    if (playButtonAudioOnClick) PlayClickSound(playButtonCustomAudio);
    // Comes before `onClick`: if a handler disables the button, `pressed_` is already false and
    // the bounce is not cut short.
    Release(true);
    onClick();
}

void JuicyButton::OnPointerExit(const PointerEvent&) {
    if (interactable_) Release(true);
}

Vec2 JuicyButton::ScaledBy(float factor) const {
    // An axis that does not resize gets factor 1: a factor of 0.9 with `Horizontal` turns a scale
    // of (1, 1) into (0.9, 1).
    return startScale_ * Vec2{resizeDirection == ResizeDirection::Vertical ? 1 : factor,
                              resizeDirection == ResizeDirection::Horizontal ? 1 : factor};
}

void JuicyButton::Release(bool bounce) {
    if (!pressed_) return;
    const Ref<Object> target = juicyTransform();
    tween_.Kill();
    // A quick tap may end before the squash does; jumping to the pressed size gives each release
    // the same start.
    target->SetLocalScale(ScaledBy(pressedSize));
    const Sequence back(target);
    if (bounce) back.Append(Tweens::Scale(target, ScaledBy(bounceSize), kStepSeconds));
    tween_ = back.Append(Tweens::Scale(target, startScale_, kStepSeconds)).SetTag(target);
    pressed_ = false;
    if (changeColorOnPress && image()) image()->SetColor(originalColor);
    onRelease();
}

void JuicyButtonBouncer::Start() {
    button->onPress.Add(this, &JuicyButtonBouncer::StopBouncing);
    button->onRelease.Add(this, [this] {
        // A release may also arrive while this component is disabled, and must not start the
        // bounce then.
        if (!activeAndEnabled()) return;
        // Ends the tweens tagged with this object, such as the button's release tween, so that two
        // do not scale it at once.
        Tweens::Kill(object());
        StartBouncing();
    });
}

void JuicyButtonBouncer::StartBouncing() {
    // Endless, so it runs until killed. Its tag is this component, which lets `StopBouncing` end
    // it without touching the button's press tween.
    TweenUtils::DOScale(object(), bounceTD).SetLoops(kEndless, LoopType::Yoyo).SetTag(this);
}

void JuicyButtonBouncer::StopBouncing() { Tweens::Kill(this); }

}  // namespace kio
