#pragma once

#include <map>
#include <vector>

#include "data/levels/level_kinds.h"
#include "data/rewards/reward.h"
#include "data/rules/rule.h"

namespace kio::Rules {

/// The challenges tab. Every table holds all three types, and no list in it is empty.
struct ChallengeRules {
    using ChallengeType = kio::ChallengeType;

    struct ChallengeRule {
        int ticketRequired = 0;
        ChallengeType type = ChallengeType::easy;
    };

    std::map<ChallengeType, int> unlocksAfterLevel;
    std::map<ChallengeType, int> ticketsRequired;
    int maxTickets = 0;
    int ticketsPerRefresh = 0;
    int rewardedTicketAmount = 0;
    /// Each day draws one set of rewards and one mode for each type.
    std::map<ChallengeType, std::vector<std::vector<Reward>>> rewards;
    std::map<ChallengeType, std::vector<GameMode>> challenges;

    void Fields(JsonFields& f);
    void Validate() const;
};

/// How often the home screen opens on the challenges tab, counted from the level that unlocks it.
struct ForwardToChallengesTabRules {
    bool enabled = true;
    int perLevel = 4;

    void Fields(JsonFields& f);
};

extern Rule<ChallengeRules> challengeRules;
extern Rule<ForwardToChallengesTabRules> forwardToChallengesTabRules;

}  // namespace kio::Rules
