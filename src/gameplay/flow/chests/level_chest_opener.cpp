/*
 * Presents a level chest's two rewards. Open creates a visual for each and hides it at the start
 * of its curve, PopCoin sends both out once the chest has opened, and a tap then closes the screen
 * through Finish.
 */
#include "gameplay/flow/chests/level_chest_opener.h"

#include "core/tween/bezier_curve.h"
#include "core/utils/texts.h"
#include "engine/text/text.h"
#include "home/rewards/visuals/chest_reward_visual.h"
#include "ui/kit/screens.h"

namespace kio {

Task<bool> LevelChestOpener::Open(const LevelChestRewards& rewards, const Object& targetChest) {
    coin_ = InstantiateRewardVisual(object(), Reward{RewardType::coin, rewards.gold}, *rewardReferences)->object();
    reward_ = InstantiateRewardVisual(object(), Reward{rewards.rewardType, rewards.rewardAmount}, *rewardReferences)
                  ->object();
    HideAtStart(*coin_, *curveLeft);
    HideAtStart(*reward_, *curveRight);
    return Begin(targetChest);
}

Task<> LevelChestOpener::PopCoin() {
    PopOut(coin_, curveLeft);
    // The delay is passed for the move alone, so this reward starts growing at once and leaves the
    // chest 0.15 seconds after the coins.
    co_await PopOut(reward_, curveRight, boosterDelay);
    AllowClaim();
}

void LevelChestOpener::Close() {
    if (canClaim()) Finish();
}

Ref<LevelChest_Reward> LevelChest_Reward::SetAmount(int amount) {
    amountField->SetText(type == RewardType::infLife ? Utils::ToStringGameUniform(TimeSpan::FromMinutes(amount), false)
                                                     : std::to_string(amount));
    return this;
}

Ref<LevelChestOpener> BuildLevelChestOpener(Object& parent) {
    const auto opener = kit::ScreenCanvas(parent, "LevelChestOpener", {SortingLayer::Popup, 0}).Add<LevelChestOpener>();
    BuildWinChestOpener(*opener, "rewards/chest_level", 210);
    opener->rewardReferences = &RewardReferences();
    // Must follow BuildWinChestOpener, which assigns the whole popMotion and would put the final
    // scale back to 1.
    opener->popMotion.scaleTD.value = 1.3f;
    return opener;
}

}  // namespace kio
