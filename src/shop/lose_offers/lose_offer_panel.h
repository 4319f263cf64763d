#pragma once

#include <string>

#include "core/designer/template_tables.h"
#include "core/tween/tween_data.h"
#include "gameplay/flow/lose/lose_panel.h"
#include "platform/time/date_time.h"

namespace kio {

class JuicyButton;
class Sorter;
class Text;

/// A pack offered for one minute inside the lose panel's column. Taking it continues the level for free, whenever
/// the grant comes: a take begun before the minute keeps the offer until then, and one begun while it shrinks away
/// continues the level all the same.
class LoseOfferPanel : public Component, public ILosePanelOffer {
public:
    std::string productId;
    Ref<Sorter> contentSorter;
    Ref<Text> timeField;
    Ref<Text> valueField;
    Ref<JuicyButton> buttonBuy;
    TweenDataFloat scaleDownTD;

    void Init(Ref<Sorter> parentSorter, Ref<GameLosePanel> gameLosePanel) override;
    Task<> Buy();

    void Start() override;
    void OnDestroy() override;

    static constexpr int kSeconds = 60;

private:
    void Tick();
    void Shrink();
    void OnProductPurchased(const std::string& identifier);

    Ref<Sorter> parentSorter_;
    Ref<GameLosePanel> gameLosePanel_;
    DateTime closeDate_;
    bool taking_ = false;
    bool timeUp_ = false;
    bool shrinking_ = false;
};

/// The starter pack and the Kio favor.
LosePanelOfferPrefabsSO& LoseOfferPrefabs();

}  // namespace kio
