/*
 * Lists the remote configuration's keys as typed constants that are called like functions. Each
 * constant carries the name used for the lookup, and its type argument decides how the text found
 * there is converted. Nothing is cached in a key, so two calls can differ if a fetch is activated
 * between them. The groups below tell when the values are picked up, and so whether a re-fetch can
 * still change behaviour.
 */
#pragma once

#include <string>
#include <string_view>

/// Every key of the remote configuration. Calling one answers its value now: `force_internet_connection()`.
/// Each has its default in `assets/remote_defaults/<name>.json`, which it also answers before the start-up fetch.
namespace kio::RemoteConfigManager {

// The call operator has no general definition, only the specialisations declared below. A key of
// another type would compile but fail to link until one is added for it. Being an aggregate, a key
// can also be made on the spot, as `ReadAs` does to get the raw text behind a bool or a double.
template <class Value>
struct Key {
    // The name sent to the remote service, which may differ from the constant's. It is a view and
    // owns nothing, so it must point at text that outlives the key, as the literals below do.
    std::string_view name;

    Value operator()() const;
};

// The specialisations must be declared before the first call. Their definitions are in the source
// file, which keeps the platform and JSON headers out of this one.
template <>
std::string Key<std::string>::operator()() const;
template <>
bool Key<bool>::operator()() const;
template <>
double Key<double>::operator()() const;

using TextKey = Key<std::string>;

// Read once, when the rules are built.
inline constexpr TextKey bunny_race_rules{"bunny_race_rules_android"};
// A bare switch among rule texts: it accepts 0 and 1 as well as JSON booleans.
inline constexpr Key<bool> continue_button_always_show{"continue_button_always_show_android"};
inline constexpr TextKey gold_reserve_rules{"gold_reserve_rules_android"};
inline constexpr TextKey path_of_success_rules{"path_of_success_rules_android"};
inline constexpr TextKey rate_screen_show{"rate_screen_show_android"};
inline constexpr TextKey tile_reduction_on_lose{"tile_reduction_on_lose_android"};
inline constexpr TextKey tournament_rules{"tournament_rules_android"};
inline constexpr TextKey star_event_rules{"star_event_rules_android"};
inline constexpr TextKey shop_remove_ads_popup_rules{"shop_remove_ads_popup_rules_android"};
inline constexpr TextKey shop_starter_pack_offer_rules{"shop_starter_pack_offer_rules_android"};
inline constexpr TextKey shop_kio_offer_rules{"shop_kio_offer_rules_android"};
inline constexpr TextKey game_economy{"game_economy_android"};
inline constexpr TextKey level_chest_rules{"level_chest_rules_android"};
// The only name in this group whose version is in the string but not in the constant.
inline constexpr TextKey shop_rules{"shop_rules_v2"};
inline constexpr TextKey decoration_completion_rewards{"decoration_completion_rewards_android"};
inline constexpr TextKey welcome_back_gift{"welcome_back_gift_android"};
inline constexpr TextKey endless_gift_rules{"endless_gift_rules_android"};
inline constexpr TextKey local_notification_rules{"local_notification_rules_android"};
// Despite its subject it belongs to the group read once, so a re-fetch leaves the mid-game rules
// as they were built.
inline constexpr TextKey mid_game_interstitial_feature_rules{"mid_game_interstitial_feature_rules_android"};
inline constexpr TextKey endless_sale_rules{"endless_sale_rules_android"};
inline constexpr TextKey kio_pass_rules{"kio_pass_rules_android"};
inline constexpr TextKey prebooster_rules{"prebooster_rules_android"};
inline constexpr TextKey update_reward_rules{"update_reward_rules_android"};
inline constexpr TextKey challenge_rules{"challenge_rules_android"};
inline constexpr TextKey waters_path_rules{"waters_path_rules_android"};
inline constexpr TextKey daily_reward_rules{"daily_reward_rules_android"};
inline constexpr TextKey prebooster_rules_v2{"prebooster_rules_v2_android"};
inline constexpr TextKey pearl_tile_rules{"pearl_tile_rules_android"};
// A separate remote entry from `golden_tile_rules` further down, with its own value and default.
// Changing one does not touch the other.
inline constexpr TextKey golden_tile_rules_v2{"golden_tile_rules_v2_android"};
inline constexpr TextKey badge_run_rules{"badge_run_rules_android"};
// From here to the end of the group the remote names have no platform suffix. Adding one for
// symmetry would look up a different entry.
inline constexpr TextKey forward_to_challenges_tab{"forward_to_challenges_tab"};
inline constexpr TextKey first_attempt_rules{"first_attempt_rules"};
inline constexpr TextKey challenge_level_rules{"challenge_level_rules"};
inline constexpr TextKey interstitial_gold_reward_rules{"interstitial_gold_reward_rules"};
inline constexpr TextKey weekly_contest_rules{"weekly_contest_rules"};
inline constexpr TextKey team_festival_rules{"team_festival_rules"};
inline constexpr TextKey dojo_cup_rules{"dojo_cup_rules"};

// Read when the rules are built, and again after each re-fetch.
inline constexpr TextKey interstitial_first_install_cap_values{"interstitial_first_install_cap_values"};
// This key, the one above and the next three feed the ad rules that a re-fetch replaces. Code that
// copies those rules would go on using the old caps.
inline constexpr TextKey interstitial_normal_cap_values{"interstitial_normal_cap_values"};
inline constexpr TextKey interstitial_on_level_end_cap_values{"interstitial_on_level_end_cap_values"};
inline constexpr TextKey rewarded_rules{"rewarded_rules"};
inline constexpr TextKey banner_cap_values{"banner_cap_values"};
inline constexpr TextKey level_durations{"level_durations"};
inline constexpr TextKey level_duration_rules{"level_duration_rules"};

// Read by their features each time they decide.
inline constexpr Key<bool> show_offer_on_game_lose_always{"show_offer_on_game_lose_always"};
// Keys in this group take effect as soon as new values are active, with no rules to rebuild, so an
// answer may change during a session.
inline constexpr Key<bool> is_adjust_network_set{"is_adjust_network_set"};
inline constexpr TextKey interstitial_watched_event_networks{"interstitial_watched_event_networks"};
inline constexpr TextKey rc_adj_lvl_comp_networks{"rc_adj_lvl_comp_networks"};
inline constexpr Key<bool> force_internet_connection{"force_internet_connection"};
inline constexpr Key<bool> return_home_after_every_level{"return_home_after_every_level"};

// Served, but not in use.
inline constexpr TextKey shop_rewarded_coin_offer_rules{"shop_rewarded_coin_offer_rules_android"};
// The only number read directly. Text that does not convert gives the shipped default, or 0 if
// that fails as well.
inline constexpr Key<double> decoration_animation_speed{"decoration_animation_speed"};
inline constexpr TextKey golden_tile_rules{"golden_tile_rules_android"};
// Not the source of the `prebooster_popup_adcloud` settings in use, which are fields of
// `rewarded_rules`.
inline constexpr TextKey prebooster_adcloud_rules{"prebooster_adcloud_rules_android"};
inline constexpr TextKey decoration_room_order{"decoration_room_order"};
inline constexpr TextKey decoration_costs{"decoration_costs"};

}  // namespace kio::RemoteConfigManager
