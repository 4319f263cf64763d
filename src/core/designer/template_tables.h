#pragma once

// Assets that hold nothing but object templates. They have no file: the feature that owns the builders fills them.

#include <functional>
#include <map>
#include <vector>

#include "engine/graphics/sprite.h"
#include "engine/object/prefab.h"

namespace kio {

enum class LevelType;
enum class RewardType;
class ChestRewardVisual;
class GameLosePanel;
class GameWinPanel;
class ILosePanelOffer;
class LevelChest_Reward;

struct GameEndPanelPrefabsSO {
    using LevelType_GameLosePanel_Dict = std::map<LevelType, Prefab<GameLosePanel>>;

    LevelType_GameLosePanel_Dict gameLosePanelPrefabs;
    Prefab<GameWinPanel> gameWinPanelPrefab;
};

/// The shop's one-minute offers beside the lose panel. The shop fills it; without it the panel shows none.
struct LosePanelOfferPrefabsSO {
    Prefab<ILosePanelOffer> starterPackPanelPrefab;
    Prefab<ILosePanelOffer> kioFavorPanelPrefab;

    static inline LosePanelOfferPrefabsSO* instance = nullptr;
};

/// The warnings shown before giving up a level.
struct WarningPrefabsSO {
    struct Warning {
        Prefab<> prefab;
        /// Whether it applies to the running level, asked before any instance exists.
        std::function<bool()> CanShow;
    };

    /// In the order they are shown.
    std::vector<Warning> warningPrefabs;
};

using ChestRewardType_RewardVisual_Dict = std::map<RewardType, Prefab<ChestRewardVisual>>;
using ChestRewardType_Sprite_Dict = std::map<RewardType, Sprite>;
using LevelChestRewardType_LevelChest_Reward_Dict = std::map<RewardType, Prefab<LevelChest_Reward>>;

/// The icon of each kind of reward.
struct PearlTileRewardReferences {
    ChestRewardType_RewardVisual_Dict chestRewardVisualPrefabs;
};

}  // namespace kio
