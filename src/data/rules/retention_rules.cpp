/*
 * Maps the JSON of the rewards for coming back, and of the local notifications, onto records and
 * rejects values their readers could not use. Each `Fields` names the served keys, and each
 * `Validate` runs on a freshly parsed record before it replaces the current one. The daily and
 * update rewards have an `enabled` flag, so their checks are skipped when it is false; the other
 * two records are checked on each read.
 */
#include "data/rules/retention_rules.h"

#include "data/rules/rule_reader.h"

namespace kio {

void WelcomeBackGiftRules::Fields(JsonFields& f) {
    f("daysRequired", daysRequired);
    f("rewards", rewards);
    f("notificationText", notificationText);
}

void WelcomeBackGiftRules::Validate() const {
    // Zero is also the member's default, so a record whose field was never filled does not pass.
    Rules::Require(daysRequired > 0, "every opening would earn the gift");
    Rules::RequireRewards(rewards);
    notificationText.Validate();
}

namespace Rules {
namespace {

// The upper bounds are exclusive: 23:59 passes, 24:00 throws.
void RequireTimeOfDay(int hour, int minute) {
    Require(0 <= hour && hour < 24 && 0 <= minute && minute < 60, "a time of day does not exist");
}

}  // namespace

// Constant initialization makes these handles usable from other globals' constructors; the record
// itself is created by the first read or access.
constinit Rule<DailyRewardRules> dailyRewardRules(RemoteConfigManager::daily_reward_rules);
constinit Rule<WelcomeBackGiftRules> welcomeBackGiftRules(RemoteConfigManager::welcome_back_gift);
constinit Rule<UpdateRewardRules> updateRewardRules(RemoteConfigManager::update_reward_rules);
constinit Rule<LocalNotificationRules> localNotificationRules(RemoteConfigManager::local_notification_rules);

void DailyRewardRules::Fields(JsonFields& f) {
    f("enabled", enabled);
    f("showAfterLevel", showAfterLevel);
    f("rewards", rewards);
    f("finalRewards", finalRewards);
}

// Empty lists pass here and are left to IsOn, but any entry present must have a known kind and no
// negative value.
void DailyRewardRules::Validate() const {
    RequireRewards(rewards, 0);
    RequireRewards(finalRewards, 0);
}

// Five rewards leave the feature off even when it is enabled; six and a non-empty finalRewards
// turn it on.
bool DailyRewardRules::IsOn() const {
    constexpr std::size_t kDaysBeforeTheLast = 6;
    return enabled && rewards.size() >= kDaysBeforeTheLast && !finalRewards.empty();
}

void UpdateRewardRules::Fields(JsonFields& f) {
    f("enabled", enabled);
    f("rewards", rewards);
}

void UpdateRewardRules::Validate() const { RequireRewards(rewards); }

void LocalNotificationRules::Fields(JsonFields& f) {
    f("nextDayNotificationHour", nextDayNotificationHour);
    f("nextDayNotificationMinutes", nextDayNotificationMinutes);
    f("weeklyNotificationDay", weeklyNotificationDay);
    f("weeklyNotificationHour", weeklyNotificationHour);
    f("weeklyNotificationMinutes", weeklyNotificationMinutes);
    f("repeatedNotificationText", repeatedNotificationText);
    f("goldenTileEventEndingNotificationText", goldenTileEventEndingNotificationText);
    f("livesFullNotificationText", livesFullNotificationText);
}

void LocalNotificationRules::Validate() const {
    RequireTimeOfDay(nextDayNotificationHour, nextDayNotificationMinutes);
    RequireTimeOfDay(weeklyNotificationHour, weeklyNotificationMinutes);
    RequireKnown(weeklyNotificationDay);
    repeatedNotificationText.Validate();
    goldenTileEventEndingNotificationText.Validate();
    livesFullNotificationText.Validate();
}

}  // namespace Rules
}  // namespace kio
