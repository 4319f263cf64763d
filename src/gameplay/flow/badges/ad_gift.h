#pragma once

#include "core/tween/tween_data.h"
#include "engine/object/component.h"
#include "engine/task/task.h"

namespace kio {

class ButtonBase;
class Text;

/// Drifts once across the screen, and pays coins for an ad to whoever catches it.
class PreboostersPopup_AdGift : public Component {
public:
    TweenDataFloat moveXTD;
    /// Relative, and played to and fro.
    TweenDataFloat moveYTD;
    Ref<ButtonBase> button;
    Ref<Text> coinAmountField;

    void Show(const Object& parent);

    void Start() override;

private:
    /// Pays also when the gift has drifted away during the ad.
    Task<> WatchAd();

    Task<> ad_;
};

Ref<PreboostersPopup_AdGift> BuildAdGift(Object& parent);

}  // namespace kio
