/*
 * Ties each ad rule to its remote key and names the JSON field behind each member. A `Rule` pairs
 * one key with one type, and the type's `Fields` supplies the mapping. The same mapping serves
 * reading and writing, which is why steps meant only for reading ask `f.reading()` first. The
 * strings have to match the served JSON, while the members can be renamed freely.
 */
#include "data/rules/ad_rules.h"

#include "data/rules/rule_reader.h"

namespace kio::Rules {

// `constinit` makes the compiler reject any initialisation at run time. The rule objects therefore
// exist before dynamic initialisers in other source files run, and those may refer to them
// whatever the link order.
constinit Rule<InterstitialNormalCapValues> interstitialNormalCapValues(
    RemoteConfigManager::interstitial_normal_cap_values);
constinit Rule<InterstitialFirstInstallCapValues> interstitialFirstInstallCapValues(
    RemoteConfigManager::interstitial_first_install_cap_values);
constinit Rule<InterstitialOnLevelEndCapValues> interstitialOnLevelEndCapValues(
    RemoteConfigManager::interstitial_on_level_end_cap_values);
constinit Rule<RewardedRules> rewardedRules(RemoteConfigManager::rewarded_rules);
constinit Rule<BannerCapValues> bannerCapValues(RemoteConfigManager::banner_cap_values);
// This rule and the next use keys that are read once, so unlike the five above they keep their
// values after a re-fetch.
constinit Rule<MidGameInterstitialFeatureRules> midGameInterstitialFeatureRules(
    RemoteConfigManager::mid_game_interstitial_feature_rules);
constinit Rule<InterstitialGoldRewardRules> interstitialGoldRewardRules(
    RemoteConfigManager::interstitial_gold_reward_rules);

void InterstitialNormalCapValues::Fields(JsonFields& f) {
    // The JSON spelling differs from the member's here and in several fields below. Aligning a
    // string with its member would make it name a field that the served text does not have.
    f("interstital_time_cap_enabled", interstitialTimeCapEnabled);
    f("interstitial_time_cap_second", interstitialTimeCapSeconds);
    f("interstial_cap_after_rewarded_enabled", interstitialCapAfterRewardedEnabled);
    f("interstial_cap_after_rewarded_second", interstitialCapAfterRewardedSeconds);
    f("interstital_cap_after_IAP_enabled", interstitialCapAfterIAPEnabled);
    // The length that goes with the purchase switch on the line before, though its name does not
    // mention purchases. It is in hours, while the two caps above count seconds.
    f("interstitial_cap_after_hour", interstitialCapAfterHour);
    f("interstitial_cap_first_level_enabled", interstitialCapFirstLevelEnabled);
    f("interstitial_cap_first_level", interstitialCapFirstLevel);
    f("interstitial_cap_per_level_enabled", interstitialCapPerLevelEnabled);
    f("interstitial_cap_per_level", interstitialCapPerLevel);
    // Has no switch of its own, unlike the other caps in this struct.
    f("daily_interstital_freq_sec", dailyInterstitialFreqSec);
}

void InterstitialFirstInstallCapValues::Fields(JsonFields& f) {
    // Two independent pairs of a switch and its limit: the first counts hours since the install,
    // the second counts sessions.
    f("interstitial_cap_first_install_enabled", interstitialCapFirstInstallEnabled);
    f("interstitial_cap_first_install_hour", interstitialCapFirstInstallHour);
    f("interstitial_cap_session_enabled", interstitialCapSessionEnabled);
    f("interstitial_cap_session_count", interstitialCapSessionCount);
}

// The members repeat the JSON names exactly, so a name found in the remote configuration can be
// searched for in the code. All are switches except `interstitial_cap_on_per_fail`, which is a
// count.
void InterstitialOnLevelEndCapValues::Fields(JsonFields& f) {
    f("interstitial_cap_on_fail_enabled", interstitial_cap_on_fail_enabled);
    f("interstitial_cap_on_per_fail", interstitial_cap_on_per_fail);
    f("interstitial_cap_on_fail_home_return_enabled", interstitial_cap_on_fail_home_return_enabled);
    f("interstitial_cap_on_fail_restart_enabled", interstitial_cap_on_fail_restart_enabled);
    f("interstitial_cap_on_playon_enabled", interstitial_cap_on_playon_enabled);
    f("interstitial_cap_on_success_enabled", interstitial_cap_on_success_enabled);
    f("interstitial_cap_on_success_home_return_enabled", interstitial_cap_on_success_home_return_enabled);
    f("interstitial_cap_on_success_next_level_enabled", interstitial_cap_on_success_next_level_enabled);
    f("interstitial_cap_on_settings_home_return_enabled", interstitial_cap_on_settings_home_return_enabled);
}

// Describes one entry of `buy_prebooster_with_rewarded`. The amount is what the player receives,
// and the ad count is how many ads must be watched to claim it.
void RewardedRules::PreboosterRule::Fields(JsonFields& f) {
    f("enabled", enabled);
    f("amountWithAd", amountWithAd);
    f("adCountRequiredToClaim", adCountRequiredToClaim);
}

// One flat JSON object holds every rewarded offer, with the feature as a prefix of each name. Most
// offers have their own switch next to their amounts, so one can be turned off while its amounts
// stay in place.
void RewardedRules::Fields(JsonFields& f) {
    f("win_popup_multiplier_rewarded_enabled", win_popup_multiplier_rewarded_enabled);
    f("win_popup_multiplier_rewarded_first_level", win_popup_multiplier_rewarded_first_level);
    f("win_popup_multiplier_rewarded_cap_seconds", win_popup_multiplier_rewarded_cap_seconds);
    f("shop_return_rewarded_enabled", shop_return_rewarded_enabled);
    f("shop_return_rewarded_frequency_sec", shop_return_rewarded_frequency_sec);
    f("shop_return_rewarded_coin_amount", shop_return_rewarded_coin_amount);
    f("shop_rewarded_coin_enabled", shop_rewarded_coin_enabled);
    f("shop_rewarded_coin_amount", shop_rewarded_coin_amount);
    f("bonus_level_one_more_chance_rewarded_enabled", bonus_level_one_more_chance_rewarded_enabled);
    f("bonus_level_extra_time_rewarded_enabled", bonus_level_extra_time_rewarded_enabled);
    // The length of the list is itself a rule. With [30, 15] the offer can be taken twice in a
    // level, adding 30 the first time and 15 the second; an empty list leaves nothing to take even
    // when the switch is on.
    f("bonus_level_extra_time_rewarded_time_bonus", bonus_level_extra_time_rewarded_time_bonus);
    f("daily_level_extra_time_rewarded_enabled", daily_level_extra_time_rewarded_enabled);
    f("daily_level_extra_time_rewarded_time_bonus", daily_level_extra_time_rewarded_time_bonus);
    f("play_on_with_rewarded_enabled", play_on_with_rewarded_enabled);
    // A list by turn as well, but of ads to watch: [1, 2] asks for one ad the first time and two
    // the second.
    f("play_on_with_rewarded_watch_required", play_on_with_rewarded_watch_required);
    f("prebooster_popup_adcloud_enabled", prebooster_popup_adcloud_enabled);
    f("prebooster_popup_adcloud_goldAmount", prebooster_popup_adcloud_goldAmount);
    f("prebooster_popup_adcloud_showPerLevel", prebooster_popup_adcloud_showPerLevel);
    f("prebooster_popup_adcloud_showAfterLevel", prebooster_popup_adcloud_showAfterLevel);
    f("prebooster_popup_adcloud_alwaysShowOnHardLevels", prebooster_popup_adcloud_alwaysShowOnHardLevels);
    f("prebooster_popup_adcloud_alwaysShowOnSuperHardLevels", prebooster_popup_adcloud_alwaysShowOnSuperHardLevels);
    f("prebooster_popup_adcloud_alwaysShowOnChallengeLevels", prebooster_popup_adcloud_alwaysShowOnChallengeLevels);
    f("buy_booster_with_rewarded_enabled", buy_booster_with_rewarded_enabled);
    // May arrive with only some of the preboosters; the loop at the end adds the others.
    f("buy_prebooster_with_rewarded", buy_prebooster_with_rewarded);
    f("endless_gift_enabled", endless_gift_enabled);
    f("endless_gift_showFirstAtLevel", endless_gift_showFirstAtLevel);
    f("endless_gift_durationHours", endless_gift_durationHours);
    f("endless_gift_cooldownDurationHours", endless_gift_cooldownDurationHours);
    f("more_tickets_rewarded_enabled", more_tickets_rewarded_enabled);
    // An offer that is not listed is switched off.
    if (!f.reading()) return;
    // `try_emplace` leaves entries that were read untouched and adds default ones, whose `enabled`
    // is false. If only the tornado is listed, plusOne and yinYang are added switched off, so a
    // lookup finds all three. Writing returns earlier and leaves the map as it is.
    for (const auto prebooster : EnumValues<Prebooster>()) buy_prebooster_with_rewarded.try_emplace(prebooster);
}

void BannerCapValues::Fields(JsonFields& f) {
    f("banner_cap_enabled", banner_cap_enabled);
    f("banner_cap_first_level", banner_cap_first_level);
}

// The switch, the first level and the frequency concern the popup, while
// `showInterstitialAfterPopup` separately decides whether an ad follows it.
void MidGameInterstitialFeatureRules::Fields(JsonFields& f) {
    f("enabled", enabled);
    f("popupFirstLevel", popupFirstLevel);
    f("showInterstitialAfterPopup", showInterstitialAfterPopup);
    f("popupLevelFrequency", popupLevelFrequency);
}

Task<> InterstitialGoldRewardRules::GiveRewardIfEnabled() const { return {}; }

void InterstitialGoldRewardRules::Fields(JsonFields& f) {
    f("enabled", enabled);
    // A plain number here, whereas the field of the same name in `Reward` holds the kind of
    // reward.
    f("reward", reward);
}

}  // namespace kio::Rules
