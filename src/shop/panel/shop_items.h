#pragma once

#include <string>
#include <vector>

#include "data/rewards/reward.h"
#include "engine/audio/audio_clip.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "shop/iap/iap_manager.h"

namespace kio {

class JuicyButton;
class PriceTextSetter;
class Sorter;
class Text;
class TimedEventData;
class UISkin;
struct PearlTileRewardReferences;

/// A pack whose sale variant is sold, in the sale's look, while its timer runs. Skin 0 is the normal look, 1 the sale.
class ShopSaleItem : public Component {
public:
    std::string productId;
    std::string productIdSale;
    Ref<UISkin> skin;
    Ref<JuicyButton> buyButton;
    /// Optional: shows the price of the pack in effect.
    Ref<PriceTextSetter> price;

    /// The sale variant while the sale runs.
    void Purchase();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    virtual void OnBuyPressed() { Purchase(); }
    /// The timer whose sale this item follows.
    virtual TimedEventData& sale() const;
    void ApplySale();
    const std::string& productInEffect() const;
};

/// A pile of coins.
class ShopGoldPack : public ShopSaleItem {
public:
    int index = 0;
    Ref<Text> goldAmountField;

    void Start() override;
};

/// A bundle, which shows its content.
class ShopPack : public ShopSaleItem {
public:
    int index = 0;
    Ref<Sorter> rewardsParent;
    const PearlTileRewardReferences* rewardReferences = nullptr;

    void Start() override;
};

/// Removes ads for good. Also a home button and a part of the remove-ads popup.
class ShopRemoveAds : public ShopSaleItem {
public:
    using Place = RemoveAdsPlace;

    Place place = Place::Shop;
    /// Optional: the column to sort when the item hides.
    Ref<Sorter> sorter;
    AudioClip giveRewardAudio;

    /// Home until a remove-ads button is used in the run; it names the take's event.
    static inline Place lastClickedPlace = Place::Home;

    void Purchase();
    void PurchaseSale();
    /// The sale while it runs.
    void PurchaseAuto();

    void Start() override;
    void OnEnable() override;

protected:
    TimedEventData& sale() const override;
    void OnBuyPressed() override { PurchaseAuto(); }

private:
    bool IsOffered() const;
    void Hide();
    Task<> OnAdsRemoved();
    void OnProductPurchased(const std::string& identifier);

    bool inert_ = false;
};

/// Coins for a rewarded ad.
class ShopRewardedCoin : public Component {
public:
    Ref<JuicyButton> button;
    Ref<Text> amountField;
    Ref<Sorter> sorter;

    void WatchAd();

    void Start() override;

private:
    Task<> GiveGold();
};

/// Turns a card with a picture of its own to another look of its skin, the old one fading away over it.
void CrossFadeSkin(Object& card, UISkin& skin, int look, float seconds = 0.4f);

/// A row of reward icons, shrunk to fit its box.
Ref<Sorter> RewardRow(Object& parent, Placement placement, const std::vector<Reward>& rewards, float iconScale);

// Builders. Each item is a card or a row of the shop's list; the sizes are their natural ones.

/// 300 x 380.
Ref<ShopGoldPack> BuildShopGoldPack(Object& parent, int index, Placement placement);
/// 900 x 300.
Ref<ShopPack> BuildShopPack(Object& parent, int index, Placement placement);
/// 900 x 190.
Ref<ShopRemoveAds> BuildShopRemoveAds(Object& parent, ShopRemoveAds::Place place, Placement placement);
/// 900 x 170.
Ref<ShopRewardedCoin> BuildShopRewardedCoin(Object& parent, Placement placement);

}  // namespace kio
