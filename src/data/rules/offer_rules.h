#pragma once

#include <vector>

#include "data/rewards/reward.h"
#include "data/rules/rule.h"

namespace kio::Rules {

struct ShopRemoveAdsPopupRules {
    bool enabled = false;
    int showFirstAtInterstitial = 0;
    int showPerInterstitial = 4;
    int showHomeIconAfterLevel = -1;
    bool showHomeIconEnabled = false;
    bool showInShopPopupEnabled = false;

    /// Whether the popup is due after the interstitials shown since launch.
    bool CanShowRewardedAdPopup() const;
    bool IsDueAt(int interstitialCount) const;
    void Fields(JsonFields& f);
};

struct ShopStarterPackOfferRules {
    bool enabled = false;
    /// To be exceeded.
    int showFirstAtLevel = 7;
    int showPerLevel = 7;
    int durationHours = 24;
    int cooldownDurationHours = 24;
    bool removesAds = true;

    /// Whether its sale is running.
    bool CanShowStarterPack() const;
    void Fields(JsonFields& f);
};

/// The offer of three tiers.
struct ShopKioOfferRules {
    bool enabled = false;
    /// To be exceeded.
    int showFirstAtLevel = 10;
    int showPerLevel = 10;
    int durationHours = 48;
    int cooldownDurationHours = 48;
    bool doesKioOffer2RemoveAds = true;
    bool doesKioOffer3RemoveAds = true;

    /// Whether its sale is running.
    bool CanShowKioOffer() const;
    void Fields(JsonFields& f);
};

/// The bank, which gains `increaseAmount` coins a level and can be bought from `midAmount` on.
struct GoldReserveRules {
    bool enabled = true;
    int showAfterLevel = 0;
    int increaseAmount = 0;
    int midAmount = 0;
    int maxAmount = 0;

    bool canShow() const;
    void Fields(JsonFields& f);
    void Validate() const;
};

struct EndlessGiftReward {
    /// Rewarded ads to watch; 0 makes the step free.
    int rewardedRequired = 0;
    std::vector<Reward> rewards;

    void Fields(JsonFields& f);
};

/// A repeating chain of gifts for rewarded ads. Its timer is in `RewardedRules`.
struct EndlessGiftRules {
    std::vector<EndlessGiftReward> rewards;

    void Fields(JsonFields& f);
    void Validate() const;
};

struct EndlessSaleReward {
    bool isFree = false;
    std::vector<Reward> rewards;

    void Fields(JsonFields& f);
};

/// A repeating chain of purchases and free steps.
struct EndlessSaleRules {
    bool enabled = false;
    /// To be reached.
    int showFirstAtLevel = 0;
    int durationHours = 0;
    int cooldownDurationHours = 0;
    std::vector<EndlessSaleReward> rewards;

    void Fields(JsonFields& f);
    void Validate() const;
};

extern Rule<ShopRemoveAdsPopupRules> shopRemoveAdsPopupRules;
extern Rule<ShopStarterPackOfferRules> shopStarterPackOfferRules;
extern Rule<ShopKioOfferRules> shopKioOfferRules;
extern Rule<GoldReserveRules> goldReserveRules;
extern Rule<EndlessGiftRules> endlessGiftRules;
extern Rule<EndlessSaleRules> endlessSaleRules;

}  // namespace kio::Rules
