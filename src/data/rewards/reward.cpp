/*
 * Names the JSON fields of rewards and level chests; the strings are the data format and must
 * outlast any renaming of members.
 */
#include "data/rewards/reward.h"

#include "data/rewards/chest_rewards.h"
#include "platform/json/json_fields.h"

namespace kio {

void Reward::Fields(JsonFields& f) {
    f("reward", reward);
    f("value", value);
}

void LevelChestRewards::Fields(JsonFields& f) {
    f("gold", gold);
    f("rewardType", rewardType);
    f("rewardAmount", rewardAmount);
}

}  // namespace kio
