#pragma once

#include <string_view>

#include "core/designer/template_tables.h"
#include "core/tween/tween_data.h"
#include "data/rewards/reward.h"
#include "engine/object/component.h"
#include "engine/task/task.h"
#include "ui/kit/theme.h"

namespace kio {

class ChestRewardVisual;
class Text;
class UIBar;

/// One reward of the win.
class GameWinPanel_RewardVisual : public Component {
public:
    const PearlTileRewardReferences* rewardReferences = nullptr;
    TweenDataFloat popInTD;
    float popInDelayBetween = 0.14f;

    Ref<Text> amountTextField() const;
    /// A bonus above 0 follows the amount, in green.
    Ref<GameWinPanel_RewardVisual> Init(RewardType reward, int amount, int bonusAmount);
    void SetAmount(int value) const;
    /// Grows from nothing, after those at earlier places of its row.
    void PopIn(int place) const;

private:
    Ref<ChestRewardVisual> rewardVisual_;
    int bonusAmount_ = 0;
};

/// The way to the next chest.
class GameWinPanel_LevelChest : public Component {
public:
    Ref<UIBar> bar;
    Ref<Object> chestIcon;
    TweenDataFloat chestIconShakeTD;

    Ref<Object> ChestIcon() const { return chestIcon; }
    /// A progress below 0 hides it.
    void Init(int progress, int max);
    Task<> IncreaseBar();

private:
    int progress_ = 0;
};

Ref<GameWinPanel_RewardVisual> BuildWinRewardVisual(Object& parent);
Ref<GameWinPanel_LevelChest> BuildWinChestBar(Object& parent, std::string name, std::string_view key,
                                              std::string_view chestSprite, ButtonLook look);

}  // namespace kio
