/*
 * Runs two kinds of box that a press or the back key dismisses. MessageBox is reused: it opens and
 * closes by scaling, and isOpen_ makes repeated calls harmless. ActionBox starts listening for the
 * back key in Start and is destroyed on closing.
 */
#include "ui/message_boxes/context_boxes.h"

#include "core/services/camera_manager.h"
#include "core/services/services.h"
#include "core/tween/tween_utils.h"
#include "engine/canvas/camera.h"
#include "engine/canvas/drawable.h"
#include "engine/input/input.h"

namespace kio {
namespace {

constexpr float kScaleSeconds = 0.25f;

}  // namespace

void MessageBox::Open() {
    if (isOpen_) return;
    isOpen_ = true;
    // A closing tween still under way would deactivate the box on completion, after it was opened
    // again.
    Tweens::Kill(this);
    Services::backButtonManager->Listen(this);
    object().SetActive(true);
    object().SetLocalScale(0);
    Tweens::Scale(object(), scale, kScaleSeconds).SetEase(Ease::OutBack).SetTag(this);
}

void MessageBox::Close() {
    if (!isOpen_) return;
    isOpen_ = false;
    Tweens::Kill(this);
    Services::backButtonManager->Unlisten(this);
    // Closing in the middle of the opening starts from full scale.
    object().SetLocalScale(scale);
    Tweens::Scale(object(), 0, kScaleSeconds).SetEase(Ease::InBack).SetTag(this).OnComplete(this, [this] {
        object().SetActive(false);
    });
}

void MessageBox::Update() {
    if (Input::pointerWentDown()) Close();
}

void ActionBox::Open() { TweenUtils::DOScale(popTransform, popTD->data); }

void ActionBox::Start() { Services::backButtonManager->Listen(this); }

void ActionBox::Update() {
    if (!Input::pointerWentDown() || !ShouldHideOnClickOutside()) return;
    const Vec2 point = Services::cameraManager->cam()->ScreenToWorldPoint(Input::pointerPosition());
    // The press is converted to world space first, as the area is tested there.
    if (!ContainsWorldPoint(*raycastRT, raycastRT->rect(), point)) Close();
}

}  // namespace kio
