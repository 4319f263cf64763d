#pragma once

#include <map>
#include <vector>

#include "data/rewards/boosters.h"
#include "data/rules/rule.h"
#include "engine/task/task.h"

namespace kio::Rules {

/// Any one cap that holds suppresses an interstitial.
struct InterstitialNormalCapValues {
    bool interstitialTimeCapEnabled = false;
    int interstitialTimeCapSeconds = 0;
    bool interstitialCapAfterRewardedEnabled = false;
    int interstitialCapAfterRewardedSeconds = 0;
    bool interstitialCapAfterIAPEnabled = false;
    /// The length of the cap after a purchase.
    int interstitialCapAfterHour = 0;
    bool interstitialCapFirstLevelEnabled = false;
    /// To be exceeded.
    int interstitialCapFirstLevel = 0;
    bool interstitialCapPerLevelEnabled = false;
    int interstitialCapPerLevel = 0;
    int dailyInterstitialFreqSec = 0;

    void Fields(JsonFields& f);
};

struct InterstitialFirstInstallCapValues {
    bool interstitialCapFirstInstallEnabled = false;
    int interstitialCapFirstInstallHour = 0;
    bool interstitialCapSessionEnabled = false;
    /// To be exceeded.
    int interstitialCapSessionCount = 0;

    void Fields(JsonFields& f);
};

/// The moments of the level flow that may show an interstitial.
struct InterstitialOnLevelEndCapValues {
    bool interstitial_cap_on_fail_enabled = false;
    /// Every this many failures, from the first on; never unless it is above 0.
    int interstitial_cap_on_per_fail = 0;
    bool interstitial_cap_on_fail_home_return_enabled = false;
    bool interstitial_cap_on_fail_restart_enabled = false;
    bool interstitial_cap_on_playon_enabled = false;
    bool interstitial_cap_on_success_enabled = false;
    bool interstitial_cap_on_success_home_return_enabled = false;
    bool interstitial_cap_on_success_next_level_enabled = false;
    bool interstitial_cap_on_settings_home_return_enabled = false;

    void Fields(JsonFields& f);
};

/// What rewarded ads can buy. A list has one entry for each time its offer can be taken in a level.
struct RewardedRules {
    struct PreboosterRule {
        bool enabled = false;
        int amountWithAd = 0;
        int adCountRequiredToClaim = 0;

        void Fields(JsonFields& f);
    };

    bool win_popup_multiplier_rewarded_enabled = false;
    /// To be exceeded.
    int win_popup_multiplier_rewarded_first_level = 0;
    int win_popup_multiplier_rewarded_cap_seconds = 0;

    bool shop_return_rewarded_enabled = false;
    int shop_return_rewarded_frequency_sec = 0;
    int shop_return_rewarded_coin_amount = 0;
    bool shop_rewarded_coin_enabled = false;
    int shop_rewarded_coin_amount = 0;

    bool bonus_level_one_more_chance_rewarded_enabled = false;
    bool bonus_level_extra_time_rewarded_enabled = false;
    std::vector<int> bonus_level_extra_time_rewarded_time_bonus;
    bool daily_level_extra_time_rewarded_enabled = false;
    std::vector<int> daily_level_extra_time_rewarded_time_bonus;
    bool play_on_with_rewarded_enabled = false;
    std::vector<int> play_on_with_rewarded_watch_required;

    bool prebooster_popup_adcloud_enabled = false;
    int prebooster_popup_adcloud_goldAmount = 0;
    int prebooster_popup_adcloud_showPerLevel = 0;
    int prebooster_popup_adcloud_showAfterLevel = 0;
    bool prebooster_popup_adcloud_alwaysShowOnHardLevels = false;
    bool prebooster_popup_adcloud_alwaysShowOnSuperHardLevels = false;
    bool prebooster_popup_adcloud_alwaysShowOnChallengeLevels = false;

    bool buy_booster_with_rewarded_enabled = false;
    /// Holds all three.
    std::map<Prebooster, PreboosterRule> buy_prebooster_with_rewarded;

    bool endless_gift_enabled = false;
    /// To be reached.
    int endless_gift_showFirstAtLevel = 0;
    int endless_gift_durationHours = 0;
    int endless_gift_cooldownDurationHours = 0;

    bool more_tickets_rewarded_enabled = false;

    void Fields(JsonFields& f);
};

struct BannerCapValues {
    bool banner_cap_enabled = false;
    /// To be reached.
    int banner_cap_first_level = 0;

    void Fields(JsonFields& f);
};

/// The popup that announces an ad break before a normal level.
struct MidGameInterstitialFeatureRules {
    bool enabled = false;
    /// To be reached.
    int popupFirstLevel = 0;
    bool showInterstitialAfterPopup = false;
    int popupLevelFrequency = 0;

    void Fields(JsonFields& f);
};

struct InterstitialGoldRewardRules {
    bool enabled = false;
    int reward = 0;

    /// Awaited after each interstitial of a daily level. It completes at once, and gives nothing.
    Task<> GiveRewardIfEnabled() const;
    void Fields(JsonFields& f);
};

/// An earlier form of the caps, which no key fills.
struct AdvertisementRules {
    int daily_interstital_freq_sec = 0;
    int first_interstitial_level = 0;
    int first_rewarded_level = 0;
    int interstitial_cap_second = 0;
    int rewarded_cap_second = 0;
    bool show_interstitial_after_rewarded = false;
};

// A re-fetch replaces these five, so read them when they are needed instead of keeping a copy.
extern Rule<InterstitialNormalCapValues> interstitialNormalCapValues;
extern Rule<InterstitialFirstInstallCapValues> interstitialFirstInstallCapValues;
extern Rule<InterstitialOnLevelEndCapValues> interstitialOnLevelEndCapValues;
extern Rule<RewardedRules> rewardedRules;
extern Rule<BannerCapValues> bannerCapValues;

extern Rule<MidGameInterstitialFeatureRules> midGameInterstitialFeatureRules;
extern Rule<InterstitialGoldRewardRules> interstitialGoldRewardRules;

}  // namespace kio::Rules
