/*
 * Runs a popup through opening, closing and reopening. Opening puts the canvas in front, starts
 * the scale and fade tweens and listens for the back key; closing plays them out, hides the
 * object, settles the opening's promise and raises the events. Two flags tell open from closing,
 * and a third remembers an Open that came during a close, which the close carries out as its last
 * step.
 */
#include "ui/popups/popup.h"

#include <utility>

#include "core/audio/audio_manager.h"
#include "core/services/camera_manager.h"
#include "core/services/services.h"
#include "core/tween/tween_utils.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/groups.h"
#include "ui/buttons/button_base.h"
#include "ui/loading/block_input.h"

namespace kio {

void Popup::BringToFront(Canvas& canvas) {
    canvas.SetCamera(Services::cameraManager->cam());
    canvas.sortingOrder = order++;
}

void Popup::Start() {
    for (const Ref<ButtonBase>& button : closeButtons) button->onClick.Add(this, [this] { Close(true); });
}

void Popup::Open() {
    if (isOpen_) return;
    if (closing_) {
        reopen_ = true;
        // Ends the closing animation at once, so that the waiting Close can go on to its end,
        // where it sees reopen_ and opens again.
        Tweens::Complete(this);
        return;
    }
    isOpen_ = true;
    BringToFront(*canvas);
    object().SetActive(true);
    Tweens::Complete(this);
    Animate(popupSettings->panelOpenTD, popupSettings->bgOpenAlphaTD);
    AudioManagerExtension::Play(openAudio);
    if (backButtonAction != BackButtonAction::None) Services::backButtonManager->Listen(this);
}

Task<bool> Popup::OpenAsync() {
    if (isOpen_) return Completed(true);
    // With a reopening already pending, the promise is kept, so that a further caller shares it.
    if (!reopen_) promise_ = Promise<bool>(this);
    const Task<bool> closed = promise_.task();
    Open();
    return closed;
}

Task<> Popup::Close(bool viaCloseButton) {
    if (!isOpen_) co_return;
    isOpen_ = false;
    closing_ = true;
    // An OpenAsync during the animation replaces promise_, so this close keeps the one it has to
    // settle.
    const Promise<bool> ofThisOpening = promise_;
    OnBeforeClosed();
    Tweens::Complete(this);
    if (popupSettings->panelCloseTD.dur > 0) {
        // Lives to the end of this block, so input is released before the object is hidden and the
        // events run. A duration of zero skips both the block and the animation.
        const BlockInput block;
        co_await Animate(popupSettings->panelCloseTD, popupSettings->bgCloseAlphaTD);
    }

    object().SetActive(false);
    ofThisOpening.Resolve(true);
    Services::backButtonManager->Unlisten(this);
    if (viaCloseButton) OnClosedViaCloseButton();
    OnAfterClosed();
    // Cleared after the events, so a handler that calls Open leaves a request for the lines below
    // rather than opening halfway through the close. A reopened popup is not destroyed, even with
    // destroyAfterClose set.
    closing_ = false;
    if (std::exchange(reopen_, false)) {
        Open();
    } else if (destroyAfterClose) {
        DestroyObject();
    }
}

Task<> Popup::CloseThen(Action next) {
    co_await Close();
    if (next) next();
}

void Popup::OnBackButtonPressed() {
    if (backButtonAction == BackButtonAction::Close) Close(true);
}

Tween Popup::Animate(const TweenDataFloat& scale, const TweenDataFloat& alpha) {
    const auto setAlpha = [this](float value) {
        for (const Ref<CanvasGroup>& group : fading) group->alpha = value;
    };
    setAlpha(alpha.valueStart);
    TweenUtils::To(this, setAlpha, alpha).SetTag(this);
    // The returned tween is the scale alone, so a close lasts as long as the panel's scaling, and
    // a longer fade is not waited for.
    return TweenUtils::DOScale(panel, scale).SetTag(this);
}

}  // namespace kio
