#pragma once

#include <vector>

#include "data/rewards/reward.h"
#include "data/rules/rule.h"

namespace kio::Rules {

/// An event in which special tiles are collected: `rewards[i]` is due when the count reaches `targets[i]`.
struct TileCollectionRules {
    bool enabled = false;
    int unlockAfterLevel = 0;
    std::vector<Reward> rewards;
    std::vector<int> targets;

    void Fields(JsonFields& f);
    void Validate() const;
};

using PearlTileRules = TileCollectionRules;
using GoldenTileRulesV2 = TileCollectionRules;

extern Rule<PearlTileRules> pearlTileRules;
extern Rule<GoldenTileRulesV2> goldenTileRulesV2;

}  // namespace kio::Rules
