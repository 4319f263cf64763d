/*
 * Spreads rewards over a set of positions and has the reward manager float them up with growing
 * delays. `GiveRewards` credits first and then shows, while `ShowRewards` merely shows.
 */
#include "home/rewards/presenters/multiple_chest_floating_reward_giver.h"

#include "home/rewards/reward_manager.h"

namespace kio {

Task<> MultipleChestFloatingRewardGiver::GiveRewards(const std::vector<Reward>& rewards) {
    return ShowRewards(Services::rewardManager->Credit(rewards));
}

Task<> MultipleChestFloatingRewardGiver::ShowRewards(const RewardDeliveries& deliveries) {
    // Both the average and the modulo below divide by the number of positions.
    Check(!poses.empty(), "A floating reward giver needs a position");
    Vec2 middle;
    for (const Ref<Object>& pose : poses) middle = middle + pose->position().xy() / static_cast<float>(poses.size());

    std::vector<Task<>> icons;
    for (std::size_t i = 0; i < deliveries.size(); ++i) {
        // With two positions, five rewards start from 0, 1, 0, 1, 0.
        const Vec2 from = deliveries.size() == 1 ? middle : poses[i % poses.size()]->position().xy();
        icons.push_back(Services::rewardManager->ShowFloating(deliveries[i], {from.x, from.y, 0}, 0,
                                                              delayBetweenRewards * static_cast<float>(i)));
    }
    // Not a coroutine, so `deliveries` is read entirely within the call and may be a temporary, as
    // in `GiveRewards`.
    return WhenAll(std::move(icons));
}

Ref<MultipleChestFloatingRewardGiver> BuildFloatingRewardGiver(Object& parent, const std::vector<Vec2>& offsets) {
    Object& root = parent.AddChild("RewardGiver");
    const auto giver = root.Add<MultipleChestFloatingRewardGiver>();
    for (const Vec2 offset : offsets) giver->poses.push_back(root.AddChild("Pose", At(offset.x, offset.y)));
    return giver;
}

}  // namespace kio
