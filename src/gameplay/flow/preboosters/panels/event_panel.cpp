/*
 * Moves a strip's y between its two tween targets, with rt as the tag of both slides. SlideOut
 * stops a slide still running; SlideIn leaves that to its caller.
 */
#include "gameplay/flow/preboosters/panels/event_panel.h"

#include "core/tween/tween_utils.h"
#include "ui/popups/popup.h"

namespace kio {

void EventBottomPanel::SlideIn(const Ref<Popup>& popup) {
    TweenUtils::DOAnchorPosY(rt, showTD).SetTag(rt);
    popup->OnBeforeClosed.Add(this, &EventBottomPanel::Close);
}

void EventBottomPanel::SlideOut(bool deactivate) {
    Tweens::Kill(rt);
    const Tween slide = TweenUtils::DOAnchorPosY(rt, hideTD).SetTag(rt);
    if (deactivate) slide.OnComplete(this, [this] { object().SetActive(false); });
}

}  // namespace kio
