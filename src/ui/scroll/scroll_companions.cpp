/*
 * Adds extras to a scroll view that follow its position: a row pinned inside a frame, fades at the
 * ends, an object that copies the content's placement, and buttons that jump to an end. Pinning
 * and fading are worked out in LateUpdate, while the follower reacts to OnDragging. A jump moves
 * the view through SetPos, which raises that event too and so restarts the buttons' timer.
 */
#include "ui/scroll/scroll_companions.h"

#include "core/tween/tween_utils.h"
#include "core/utils/rects.h"
#include "engine/canvas/image.h"
#include "engine/runtime/time.h"
#include "ui/buttons/button_extended.h"
#include "ui/scroll/scroll_rect_simple.h"

namespace kio {
namespace {

/// Nearer to an end than this, there is nowhere to jump.
constexpr float kAtEnd = 3;

}  // namespace

// The slot's height is kept in the parent's space and so scrolls along, while the frame's
// rectangle stays fixed in world space.
void ScrollMemberAlwaysOnTop::Init(const Object& frame, RectOffsetFloat padding) {
    origY_ = object().localPosition().y;
    frameWorldRect_ = Utils::GetWorldRect(frame, padding);
    object().SetAsLastSibling();
}

void ScrollEdgeFades::LateUpdate() {
    if (!scroll || length <= 0) return;
    const float top = scroll->GetTop();
    const float rest = scroll->GetMaxPos() - top;
    // With a length of 60, a list scrolled by 15 gets a top fade of 0.25. A list pulled past its
    // end gives a negative value, which is clamped to 0.
    if (topFade) topFade->SetAlpha(Clamp01(top / length));
    if (bottomFade) bottomFade->SetAlpha(Clamp01(rest / length));
}

void ScrollContentFollower::Follow(Ref<ScrollRectSimple> scroll) {
    scroll_ = scroll;
    Place();
    // Every move of the content is told at once, so that a pinned row inside is measured where it is drawn.
    scroll->OnDragging.Add(this, &ScrollContentFollower::Place);
}

void ScrollContentFollower::Place() {
    if (object().placement() != scroll_->content->placement()) object().Place(scroll_->content->placement());
}

void ScrollMemberAlwaysOnTop::LateUpdate() {
    if (!frameWorldRect_) return;
    Object& row = object();
    // Back to its slot first, so that the shift is not added to the last frame's. With a frame
    // from 0 to 10 and a slot from -3 to -1, the row moves up by 3.
    row.SetLocalPosition({row.localPosition().x, origY_, row.localPosition().z});

    const Rect shown = Utils::GetWorldRect(row);
    if (shown.y < frameWorldRect_->y) {
        row.SetPosition(row.position() + Vec3{0, frameWorldRect_->y - shown.y});
    } else if (shown.yMax() >= frameWorldRect_->yMax()) {
        row.SetPosition(row.position() - Vec3{0, shown.yMax() - frameWorldRect_->yMax()});
    }
    if (row.parent()->childList().back() != &row) row.SetAsLastSibling();
}

void ScrollTopBotButtonsManager::Start() {
    scroll->OnDragging.Add(this, [this] { hideTimer_ = hideTimeout; });
    topButton->onClick.Add(this, [this] { Jump(topButton, 0); });
    bottomButton->onClick.Add(this, [this] { Jump(bottomButton, scroll->GetMaxPos()); });
}

void ScrollTopBotButtonsManager::OnEnable() {
    hideTimer_ = 0;
    ShowButtons();
}

void ScrollTopBotButtonsManager::OnDisable() { Tweens::Kill(this); }

void ScrollTopBotButtonsManager::Update() {
    if (hideTimer_ > 0) hideTimer_ -= Time::delta();
    ShowButtons();
}

void ScrollTopBotButtonsManager::ShowButtons() {
    const bool awake = hideTimer_ > 0;
    topButton->object().SetActive(awake && jumping_ != topButton && scroll->y() > kAtEnd);
    bottomButton->object().SetActive(awake && jumping_ != bottomButton && scroll->y() < scroll->GetMaxPos() - kAtEnd);
}

Task<> ScrollTopBotButtonsManager::Jump(Ref<ButtonExtended> pressed, float to) {
    Tweens::Kill(this);
    jumping_ = pressed;
    ShowButtons();
    // Left over speed would be added to the position each frame, against the tween.
    scroll->velocity = 0;
    co_await TweenUtils::To(scroll, &ScrollRectSimple::SetPos, moveScrollTD.StartingAt(scroll->y()).EndingAt(to))
        .SetTag(this);
    jumping_ = {};
}

}  // namespace kio
