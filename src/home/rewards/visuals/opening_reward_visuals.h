// The icons that turn into something else where they are.
#pragma once

#include "core/designer/reward_assets.h"
#include "home/rewards/visuals/chest_reward_visual.h"

namespace kio {

class GoldPanel;
class MultipleChestFloatingRewardGiver;
class UIFxGold;

/// Bursts into a shower of coins, and lands with the last of them.
class ChestRewardVisualCoin : public ChestRewardVisual {
public:
    /// A shop sets it while it is open. Coins then fly there, and input is blocked until they have landed.
    static inline Ref<GoldPanel> shopGoldPanel;

    Prefab<UIFxGold> goldFxPrefab;

protected:
    Task<> GiveHomeRewardInternal() override;
    Task<> GiveQuickRewardInternal() override;
    Task<> TurnIntoRewardInternal() override;

private:
    Task<> ReplaceByShower(Ref<GoldPanel> panel);
    Task<> Shower(Ref<GoldPanel> panel);
};

/// Its content floats up out of it, piece by piece.
class ChestRewardVisualChest : public ChestRewardVisual {
public:
    ChestRewardMovingToTargetSO movingToTargetSO;
    Ref<MultipleChestFloatingRewardGiver> rewardGiver;

protected:
    Task<> GiveHomeRewardInternal() override;
    Task<> GiveQuickRewardInternal() override;
    Task<> TurnIntoRewardInternal() override;
    Task<> GiveFloatingRewardInternal() override;
};

/// A picture without content.
class ChestRewardVisual_Dummy : public ChestRewardVisual {
public:
    Ref<ChestRewardVisual> Init(int /*value*/) override { return this; }

protected:
    Task<> GiveHomeRewardInternal() override { return TurnIntoRewardInternal(); }
    Task<> GiveQuickRewardInternal() override { return {}; }
    Task<> TurnIntoRewardInternal() override;
    Task<> GiveFloatingRewardInternal() override { return {}; }
    bool HasContent() const override { return false; }
};

}  // namespace kio
