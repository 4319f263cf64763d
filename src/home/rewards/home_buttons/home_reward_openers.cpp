#include "home/rewards/home_buttons/home_reward_openers.h"

#include <utility>

#include "core/tasks/wait_and_do_util.h"
#include "data/user/user.h"
#include "home/rewards/reward_manager.h"
#include "ui/loading/block_input.h"

namespace kio {

Task<> Home_RewardManager::Open() {
    // A collection's reward is shown next, and the player must not leave before it.
    const User& user = User::cur();
    const BlockInput block(user.goldenTileV2Progress.HasRewardsToGive() || user.pearlTileProgress.HasRewardsToGive());
    co_await Services::rewardManager->GiveHomeStartRewards();
}

// The entry sequence starts in the same frame as this component, and may reach it first.
void HomeButtonsContentGiverManager::PrepareOnce() {
    if (std::exchange(prepared_, true)) return;
    for (const auto& calculator : homeButtonFxPlayers) calculator->Prepare();
}

Task<> HomeButtonsContentGiverManager::Open() {
    constexpr float kSecondsApart = 0.35f;
    PrepareOnce();
    std::vector<Task<>> plays;
    for (const auto& calculator : homeButtonFxPlayers) {
        if (!calculator->ShouldPlay()) continue;
        plays.push_back(WaitAndDoUtil::WaitAndDoAsync(this, kSecondsApart * static_cast<float>(plays.size()),
                                                      [calculator] { return calculator->Play(); }));
    }
    return WhenAll(std::move(plays));
}

}  // namespace kio
