#pragma once

#include "core/tween/tween_data.h"
#include "gameplay/flow/preboosters/preboosters_popup.h"

namespace kio {

/// What every strip along the popup's lower edge shares: it slides up into view once filled, and down again as the
/// popup closes.
class EventBottomPanel : public PreboosterPopup_BottomPanel {
public:
    TweenDataFloat showTD;
    TweenDataFloat hideTD;
    /// What slides; its animations are tagged with it.
    Ref<Object> rt;

protected:
    /// Slides in and hooks `Close` to the popup's closing.
    void SlideIn(const Ref<Popup>& popup);
    /// Slides out; with `deactivate` the strip is hidden once it is down.
    void SlideOut(bool deactivate);
    virtual void Close() { SlideOut(false); }
};

}  // namespace kio
