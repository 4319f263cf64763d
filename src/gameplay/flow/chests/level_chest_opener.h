#pragma once

#include "core/designer/template_tables.h"
#include "data/rewards/chest_rewards.h"
#include "gameplay/flow/chests/win_chest_opener.h"

namespace kio {

class Text;

/// Shows the coins and the one other reward of a level chest.
class LevelChestOpener : public WinChestOpener {
public:
    const PearlTileRewardReferences* rewardReferences = nullptr;
    float boosterDelay = 0.15f;

    /// `targetChest` is the chest's picture on the win panel. Completes, with true, when it has closed.
    Task<bool> Open(const LevelChestRewards& rewards, const Object& targetChest);
    /// Nothing until both have landed.
    void Close();

private:
    Task<> PopCoin() override;
    void Claim() override { Close(); }

    Ref<Object> coin_;
    Ref<Object> reward_;
};

/// A cell that shows the amount of one kind of reward.
class LevelChest_Reward : public Component {
public:
    RewardType type = RewardType::discard;
    Ref<Text> amountField;

    /// Unlimited life shows as minutes and seconds.
    Ref<LevelChest_Reward> SetAmount(int amount);
};

/// Its chest is "rewards/chest_level".
Ref<LevelChestOpener> BuildLevelChestOpener(Object& parent);

}  // namespace kio
