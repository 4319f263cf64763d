#pragma once

#include <vector>

#include "data/rules/rule.h"

namespace kio::Rules {

/// The win-streak ladder.
struct PathOfSuccessRules {
    bool enabled = true;
    int showAfterLevel = 0;
    int eventDurationHours = 0;
    bool isEventDurationInfinite = false;
    /// The coins in the first chest, and in every later one.
    int firstGoldReward = 0;
    int nextGoldReward = 0;

    bool canShow() const;
    void Fields(JsonFields& f);
};

/// The star event, which runs beside the ladder.
struct StarEventRules {
    /// Not numbered like `kio::RewardType`.
    enum class RewardType { gold, undo, shuffle, discard, infLife, lotus };

    struct Reward {
        /// Stars needed.
        int target = 0;
        RewardType reward = RewardType::gold;
        int amount = 0;

        void Fields(JsonFields& f);
    };

    std::vector<Reward> rewards_initial;
    std::vector<Reward> rewards_repeating;
    int adjustEventSendAtStars_1 = 0;
    int adjustEventSendAtStars_2 = 0;
    int adjustEventSendAtStars_3 = 0;
    int adjustEventSendAtStars_4 = 0;
    int adjustEventSendAtStars_5 = 0;
    int adjustEventSendAtStars_6 = 0;
    int adjustEventSendAtStars_7 = 0;
    int adjustEventSendAtStars_8 = 0;
    int adjustEventSendAtStars_9 = 0;

    bool CanShow() const;
    /// The reward that follows that many claims.
    const Reward& RewardAfter(int claimedCount) const;
    void Fields(JsonFields& f);
    void Validate() const;
};

extern Rule<PathOfSuccessRules> pathOfSuccessRules;
extern Rule<StarEventRules> starEventRules;

}  // namespace kio::Rules
