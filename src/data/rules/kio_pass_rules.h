#pragma once

#include <vector>

#include "data/rewards/reward.h"
#include "data/rules/rule.h"

namespace kio::Rules {

/// The season pass.
struct KioPassRules {
    using KioPassReward = Reward;

    struct KioPassGrandPrizeContent {
        int coin = 0;
        int discard = 0;
        int undo = 0;
        int shuffle = 0;

        void Fields(JsonFields& f);
    };

    bool enabled = false;
    /// To be reached.
    int showFirstAtLevel = 0;
    /// The badges that complete each stage. Both tracks have a reward for every stage.
    std::vector<int> badgeRequired;
    std::vector<KioPassReward> rewardsFree;
    std::vector<KioPassReward> rewardsPremium;
    KioPassGrandPrizeContent grandPrizeContent;

    void Fields(JsonFields& f);
    void Validate() const;
};

extern Rule<KioPassRules> kioPassRules;

}  // namespace kio::Rules
