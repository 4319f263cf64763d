/*
 * Gives gifts for a newer game version and for a return after days away. Both openers swap the
 * value stored in the user for the current one and compare the two, so each gift depends on what
 * the last visit recorded.
 */
#include "home/openers/gift_openers.h"

#include "core/localization/strings.h"
#include "core/services/services.h"
#include "core/time/timer_manager.h"
#include "data/rules/retention_rules.h"
#include "data/user/user.h"
#include "home/rewards/reward_manager.h"
#include "platform/device/version.h"
#include "platform/text/strings.h"

namespace kio {
namespace {

/// "1.2.3" is 123.
std::optional<int> VersionNumber() {
    std::string digits(GameVersion());
    std::erase_if(digits, [](char c) { return c == '.' || c == ','; });
    return ParseInt(digits);
}

}  // namespace

Task<> UpdateRewardManager::Open() {
    const auto& rules = *Rules::updateRewardRules;
    const std::optional<int> version = VersionNumber();
    // Leaves before the stored version changes, so an update made while the rule is off still
    // counts once it is on.
    if (!rules.enabled || !version) return {};

    // With 123 stored and 124 running, 124 is stored and the gift is given; the next visit
    // compares 124 with 124 and gives nothing. With nothing stored, the version is only recorded.
    const std::optional<int> last = std::exchange(User::cur().lastAppVer, version);
    if (!last || *last >= *version) return {};
    return Services::rewardManager->CreateFullScreenRewards(rules.rewards, Strings::Get("update_reward_title"));
}

Task<> WelcomeBackGiftManager::Open() {
    const auto& rules = *Rules::welcomeBackGiftRules;
    const std::optional<DateTime> now = Services::timer->Now();
    // Without a server time the stored date stays, so the days away still count on a later visit.
    if (!now) return {};

    const std::optional<DateTime> last = std::exchange(User::cur().lastOpenDateServerTime, now);
    if (!last || (*now - *last).totalDays() < rules.daysRequired) return {};
    return Services::rewardManager->CreateFullScreenRewards(rules.rewards, Strings::Get("welcome_back"));
}

}  // namespace kio
