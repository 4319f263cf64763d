#pragma once

#include "data/rules/streak_rules.h"

namespace kio {

class JsonFields;

/// The ladder of consecutive wins.
struct UserPathOfSuccessProgress {
    /// The present streak.
    int value = 0;
    bool buttonFxShown = false;
    /// Chests paid in this streak, and in all.
    int claimedRewards = 0;
    int claimedRewardsTotal = 0;
    int maxStreak = 0;

    /// Also keeps, and reports, a new best streak.
    void SetValue(int streak);
    int GetMaxStreak() const;
    int GetGoldReward() const;

    void Fields(JsonFields& f);
};

struct UserStarEventData {
    int totalStarsCollected = 0;
    /// Toward the next reward.
    int starsCollected = 0;
    int claimedRewards = 0;

    Rules::StarEventRules::Reward GetNextReward() const;

    void Fields(JsonFields& f);
};

}  // namespace kio
