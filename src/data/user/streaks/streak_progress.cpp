/*
 * Keeps the player's win streak with its best value, and picks the next rewards of the streak and
 * of the star event by the number already claimed.
 */
#include "data/user/streaks/streak_progress.h"

#include <algorithm>

#include "data/user/saved_index.h"
#include "services/analytics/analytics_manager.h"

namespace kio {

void UserPathOfSuccessProgress::SetValue(int streak) {
    value = streak;
    // Equalling the best is not a new best: with a best of 5, another run to 5 logs nothing, and 6
    // is logged.
    if (streak <= maxStreak) return;
    maxStreak = streak;
    AnalyticsManager::LogFirebaseEventWithIntDimension("max_streak", "amount", streak);
}

// `Fields` loads `value` and `maxStreak` separately, without `SetValue`, so the larger of the two
// counts.
int UserPathOfSuccessProgress::GetMaxStreak() const { return std::max(maxStreak, value); }

int UserPathOfSuccessProgress::GetGoldReward() const {
    const auto& rules = *Rules::pathOfSuccessRules;
    return claimedRewards == 0 ? rules.firstGoldReward : rules.nextGoldReward;
}

void UserPathOfSuccessProgress::Fields(JsonFields& f) {
    SavedIndex(f, "value", value);
    f("buttonFxShown", buttonFxShown);
    SavedIndex(f, "claimedRewards", claimedRewards);
    SavedIndex(f, "claimedRewardsTotal", claimedRewardsTotal);
    f("maxStreak", maxStreak);
}

Rules::StarEventRules::Reward UserStarEventData::GetNextReward() const {
    return Rules::starEventRules->RewardAfter(claimedRewards);
}

void UserStarEventData::Fields(JsonFields& f) {
    f("totalStarsCollected", totalStarsCollected);
    f("starsCollected", starsCollected);
    SavedIndex(f, "claimedRewards", claimedRewards);
}

}  // namespace kio
