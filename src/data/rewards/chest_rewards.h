#pragma once

#include "data/rewards/reward.h"

namespace kio {

/// What a filled journey chest unlocks.
struct JourneyChestRewards {
    int bgIndex = 0;
    /// Both -1 when the chest unlocks no faces.
    int tile0Index = 0;
    int tile1Index = 0;
};

/// The coins and the one kind of booster in a level chest.
struct LevelChestRewards {
    int gold = 0;
    RewardType rewardType = RewardType::coin;
    int rewardAmount = 0;

    void Fields(JsonFields& f);
};

}  // namespace kio
