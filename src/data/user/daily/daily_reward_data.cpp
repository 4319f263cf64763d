/*
 * Works out which daily reward is due from the last claimed day and the time since that claim.
 */
#include "data/user/daily/daily_reward_data.h"

#include "data/rules/retention_rules.h"
#include "data/user/saved_index.h"
#include "data/user/timers/server_time.h"
#include "data/user/user.h"

namespace kio {
namespace {

constexpr TimeSpan kTimeBetweenClaims = TimeSpan::FromHours(22);

}  // namespace

void UserDailyRewardData::SetLastClaimedDay(int day) {
    // The claim date is not touched here. `CurDay` measures the wait from it, so a claim has to
    // set `lastClaimDate` as well.
    lastClaimedDay_ = day;
    OnLastClaimedDayChanged();
}

int UserDailyRewardData::CurDay() const {
    const auto now = ServerNow();
    // With day 2 claimed, 21 hours later this is still 2, and from 22 hours on it is 3.
    return lastClaimedDay_ + (now && *now - lastClaimDate >= kTimeBetweenClaims ? 1 : 0);
}

bool UserDailyRewardData::CanShow() const {
    const auto& rules = *Rules::dailyRewardRules;
    return rules.IsOn() && User::cur().level() > rules.showAfterLevel && ServerNow() && lastClaimedDay_ < kLastDay;
}

void UserDailyRewardData::Fields(JsonFields& f) {
    f("lastClaimDate", lastClaimDate);
    SavedIndex(f, "lastClaimedDay", lastClaimedDay_, -1, kLastDay);
}

}  // namespace kio
