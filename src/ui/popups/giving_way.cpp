#include "ui/popups/giving_way.h"

#include <vector>

#include "engine/canvas/camera.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/drawable.h"
#include "engine/canvas/groups.h"
#include "engine/canvas/masks.h"
#include "engine/object/object.h"
#include "engine/tween/tweens.h"
#include "ui/popups/popup.h"
#include "ui/popups/sorting.h"

namespace kio {
namespace {

/// How far below a screen's root its pieces are looked for: a dialog's frame, ribbon and cross lie two down, a
/// celebration's prize further.
constexpr int kPieceDepth = 6;

bool Overlap(const Rect& a, const Rect& b) { return !a.Intersection(b).empty(); }

bool Covers(const Rect& outer, const Rect& inner) {
    constexpr float kSlack = 0.01f;
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack && inner.xMax() <= outer.xMax() + kSlack &&
           inner.yMax() <= outer.yMax() + kSlack;
}

/// A popup, or a full screen of the popup layer such as a panel or a celebration, while it shows.
bool IsScreenOver(const Canvas& canvas) {
    if (!canvas.activeAndEnabled() || !(canvas.overrideSorting || canvas.isRoot()) ||
        canvas.sortingLayer != SortingLayer::Popup || canvas.sortingOrder >= Sorting::kRewards.order) {
        return false;
    }
    const auto popup = canvas.object().Get<Popup>();
    return !popup || popup->isOpen();
}

/// Whether a piece drawn below `object` overlaps any of `shown`, as far as it is seen within `clip` now. A sheet over
/// the whole screen, such as the dimmer, does not count, but what lies on it does.
bool AnyPiece(const Object& object, const std::vector<Rect>& shown, const Rect& clip, int depth) {
    for (const Ref<Object>& child : object.children()) {
        if (!child->activeInHierarchy()) continue;
        const Rect rect = child->worldRect();
        if (child->Get<Drawable>() && !Covers(rect, Camera::MainView())) {
            const Rect seen = rect.Intersection(clip);
            for (const Rect& under : shown) {
                if (Overlap(seen, under)) return true;
            }
        }
        // Ribbons, crosses and badges stand out of what they lie on; a mask or a clip cuts what lies in it.
        const bool cuts = child->Get<Mask>() || child->Get<RectClip>();
        if (depth > 1 && AnyPiece(*child, shown, cuts ? clip.Intersection(rect) : clip, depth - 1)) return true;
    }
    return false;
}

}  // namespace

void GivesWayToPopups::OnCreate() {
    group_ = object().Get<CanvasGroup>();
    if (!group_) group_ = object().Add<CanvasGroup>();
}

bool GivesWayToPopups::Hides(const Object& object) {
    for (const Object* above = &object; above; above = above->parent().get()) {
        const auto way = above->Get<GivesWayToPopups>();
        if (way && way->activeAndEnabled() && (way->away_ || way->IsCovered())) return true;
    }
    return false;
}

void GivesWayToPopups::LateUpdate() {
    const bool covered = IsCovered();
    if (covered != away_) Fade(covered);
}

bool GivesWayToPopups::IsCovered() const {
    std::vector<Rect> shown;
    for (const Ref<Object>& child : object().children()) {
        if (child->activeInHierarchy()) shown.push_back(child->worldRect());
    }
    if (shown.empty()) return false;
    for (const Ref<Canvas>& canvas : Canvas::All()) {
        if (canvas && IsScreenOver(*canvas) && AnyPiece(canvas->object(), shown, Camera::MainView(), kPieceDepth))
            return true;
    }
    return false;
}

void GivesWayToPopups::Fade(bool away) {
    away_ = away;
    group_->blocksRaycasts = !away;
    Tweens::Kill(this);
    Tweens::Value(this, group_->alpha, away ? 0.f : 1.f, away ? kFadeOut : kFadeIn,
                  [this](float alpha) { group_->alpha = alpha; })
        .SetEase(away ? Ease::OutQuad : Ease::InOutQuad)
        .SetTag(this);
}

}  // namespace kio
