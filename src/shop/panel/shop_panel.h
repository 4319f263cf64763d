#pragma once

#include <vector>

#include "engine/object/component.h"
#include "engine/object/prefab.h"
#include "engine/task/task.h"

namespace kio {

class ButtonBase;
class GoldPanel;
class Popup;
class Shop_RewardedCoinOfferPopup;
class Text;

/// The shop: gold packs, bundles, remove ads and coins for an ad, over the whole screen. Whoever opens it only
/// instantiates it; it opens itself, and is gone once closed. While it lives, coins fly to its own coin panel.
class ShopPanel : public Component {
public:
    Ref<Popup> popup;
    Ref<Object> saleDurationGO;
    Ref<Text> saleDurationText;
    Ref<Object> singlePage;
    Ref<Object> scroll;
    Ref<ButtonBase> moreButton;
    Ref<GoldPanel> goldPanel;
    Prefab<Shop_RewardedCoinOfferPopup> rewardedCoinOfferPopupPrefab;

    /// The coin panel that flying coins aim at: the shop's, or the rewarded-coin offer's. Empty without either.
    static Ref<GoldPanel> curGoldPanel();

    /// May offer coins for an ad on the way out.
    Task<> Close();
    void OpenScroll();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void RefreshSale();
    void OfferRewardedCoins();
};

Ref<ShopPanel> BuildShopPanel(Object& parent);

}  // namespace kio
