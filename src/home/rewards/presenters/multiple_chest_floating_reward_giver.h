#pragma once

#include "engine/engine.h"
#include "home/rewards/reward_delivery.h"

namespace kio {

/// Floats rewards up one after another, from its positions in turn; a single one, from their middle.
class MultipleChestFloatingRewardGiver : public Component {
public:
    /// Never empty.
    std::vector<Ref<Object>> poses;
    float delayBetweenRewards = 0.5f;

    /// Credits them all inside the call. Completes when the last has gone.
    Task<> GiveRewards(const std::vector<Reward>& rewards);
    /// For rewards that are credited already.
    Task<> ShowRewards(const RewardDeliveries& deliveries);
};

/// With a position at each of those offsets from its own.
Ref<MultipleChestFloatingRewardGiver> BuildFloatingRewardGiver(Object& parent, const std::vector<Vec2>& offsets);

}  // namespace kio
