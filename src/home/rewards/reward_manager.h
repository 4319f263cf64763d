#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/designer/template_tables.h"
#include "core/scenes/scene_transition_manager.h"
#include "core/services/services.h"
#include "engine/engine.h"
#include "home/rewards/reward_delivery.h"

namespace kio {

class Canvas;
class FullScreenRewardGiver;
class GeneralChestOpener;
class SimpleFloatingRewardVisual;

/// Turns rewards into changes of the player's record, and puts their icons on the screen: `Services::rewardManager`.
///
/// Whatever takes a reward credits it inside the call, and only shows it later. So record a claim and call one of
/// these with no wait or save in between. Where the show has to wait, take a delivery from `Credit` with the claim,
/// and hand that on. Saving is the caller's business.
class RewardManager : public Component {
public:
    using ChestRewardType_SimpleFloatingRewardVisual_Dict = std::map<RewardType, Prefab<SimpleFloatingRewardVisual>>;

    /// Above every popup, and kept across scenes.
    Ref<Canvas> canvas;
    ChestRewardType_SimpleFloatingRewardVisual_Dict simpleFloatingRewardVisualPrefabs;
    const PearlTileRewardReferences* rewardReferences = nullptr;
    Prefab<ChestRewardVisual> chestRewardVisualTilePrefab;
    Prefab<FullScreenRewardGiver> fullScreenRewardGiverPrefab;
    Prefab<GeneralChestOpener> chestOpenerPrefab;
    /// How far from the centre an icon without a position may appear.
    float quickRewardRandomPosChangeOffset = 5;

    // Crediting

    /// At once and without an icon. Nothing for the two chests.
    void GiveRewardContent(RewardType type, int value);
    /// At once, and floating until the delivery lands. A chest is rolled here: one, whatever the amount.
    [[nodiscard]] RewardDelivery Credit(Reward reward);
    [[nodiscard]] RewardDeliveries Credit(const std::vector<Reward>& rewards);

    // Floating amounts: credited, but not landed. They are dropped when a scene other than home has loaded.

    Event<RewardType> OnFloatingRewardChanged;
    int GetFloatingRewardAmount(RewardType type) const;
    /// Nothing for a kind that is not floating.
    void RemoveFloatingReward(RewardType type, int value);

    // What a level earned, to fly in on the next home visit. It is forgotten when the splash scene loads a player.

    void GiveContentAndAddHomeStartReward(RewardType type, int value);
    /// A newly unlocked face. The caller records the unlock itself.
    void AddHomeStartRewardTile(int tileIndex);
    /// Flies in what was recorded, one icon a kind and then the tiles.
    Task<> GiveHomeStartRewards();

    // Credit and show. Each task ends when the last icon is done; positions are in the world.

    /// Flies to its panel when the home screen has the focus, and otherwise floats up where it is.
    Task<> CreateRewardQuick(RewardType type, int value, std::optional<Vec2> customPos = {});
    /// Likewise, whether or not the home screen has the focus.
    Task<> CreateHomeReward(RewardType type, int value, std::optional<Vec2> customPos = {});
    /// An amount that floats up from `anchoredPosYOffset` canvas units above the position, after `delay` seconds.
    Task<> CreateSimpleFloatingReward(RewardType type, int amount, Vec3 position, float anchoredPosYOffset,
                                      float delay);
    /// Without a title it shows "Reward".
    Task<> CreateFullScreenRewards(const std::vector<Reward>& rewards, std::optional<std::string> customTitle = {});
    Task<> OpenChest(const std::vector<Reward>& rewards, std::string title);

    // Show what `Credit` has already given.

    Task<> ShowQuick(const RewardDelivery& delivery, std::optional<Vec2> customPos = {});
    Task<> ShowFloating(const RewardDelivery& delivery, Vec3 position, float anchoredPosYOffset, float delay);
    Task<> ShowFullScreen(RewardDeliveries deliveries, std::optional<std::string> customTitle = {});
    Task<> ShowChest(RewardDeliveries deliveries, std::string title);

    /// Whether an icon shown here is still on its way or on the screen. Home waits for them to land before it moves
    /// on by itself, so that what was won is seen arriving.
    bool IsShowing() const;

    void OnCreate() override;

private:
    friend class RewardDelivery::FloatingShare;

    void AddFloatingReward(RewardType type, int value);
    void ClearFloatingRewards();
    void OnBeforeSceneLoaded(SceneTransitionManager::Scene scene);
    void OnAfterSceneLoaded(SceneTransitionManager::Scene scene);
    Ref<ChestRewardVisual> Spawn(const RewardDelivery& delivery, std::optional<Vec2> customPos) const;
    void Place(Object& icon, std::optional<Vec2> customPos) const;
    Task<> FlyHome(Ref<ChestRewardVisual> visual, float delay);
    /// Keeps the show among those still running.
    Task<> Track(Task<> show);

    std::map<RewardType, int> floatingRewards_;
    /// Counts the clearings, so that a delivery from before one does not lower the amounts of later ones.
    int floatingEpoch_ = 0;
    RewardDeliveries homeStartRewards_;
    std::vector<int> homeStartRewardsTiles_;
    std::vector<Task<>> shows_;
};

Ref<RewardManager> BuildRewardManager(Object& parent);

}  // namespace kio
