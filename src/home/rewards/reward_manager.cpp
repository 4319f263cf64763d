/*
 * Puts reward icons on a canvas of their own and keeps count of the shows still running. The
 * Create methods and OpenChest credit first and show the resulting delivery afterwards, so the
 * player's record changes before the animation. Shows pass through Track, whose list IsShowing
 * reads. Rewards recorded for the next home visit are taken out of their lists and flown in one
 * after another. BuildRewardManager fills in the prefabs, which must be there before the first
 * show.
 */
#include "home/rewards/reward_manager.h"

#include <algorithm>
#include <utility>

#include "core/localization/strings.h"
#include "engine/canvas/canvas.h"
#include "home/rewards/presenters/full_screen_reward_giver.h"
#include "home/rewards/presenters/general_chest_opener.h"
#include "home/rewards/visuals/chest_reward_visual.h"
#include "home/rewards/visuals/simple_floating_reward_visual.h"
#include "platform/random/random.h"
#include "platform/text/enum_names.h"
#include "ui/effects/spawn.h"
#include "ui/kit/screens.h"
#include "ui/loading/loading_screen.h"
#include "ui/popups/sorting.h"

namespace kio {

// When Provide returns false, this manager follows no camera and hears of no scene change.
void RewardManager::OnCreate() {
    if (!Services::Provide(Services::rewardManager, this)) return;
    FollowCamera(this, canvas);
    SceneTransitionManager::OnBeforeSceneLoaded.Add(this, &RewardManager::OnBeforeSceneLoaded);
    SceneTransitionManager::OnAfterSceneLoaded.Add(this, &RewardManager::OnAfterSceneLoaded);
}

// The exchange empties both lists before anything is spawned, so a second call finds nothing and
// no icon flies in twice. A tile gets its index through Init and carries no delivery.
Task<> RewardManager::GiveHomeStartRewards() {
    std::vector<Ref<ChestRewardVisual>> visuals;
    for (const RewardDelivery& delivery : std::exchange(homeStartRewards_, {})) visuals.push_back(Spawn(delivery, {}));
    for (const int tileIndex : std::exchange(homeStartRewardsTiles_, {})) {
        visuals.push_back(chestRewardVisualTilePrefab.Instantiate(canvas->object())->Init(tileIndex));
        Place(visuals.back()->object(), {});
    }

    std::vector<Task<>> flights;
    // Each icon's own delay pushes back the ones after it: three icons with 0.3 seconds each start
    // at 0, 0.3 and 0.6.
    float wait = 0;
    for (const Ref<ChestRewardVisual>& visual : visuals) {
        flights.push_back(FlyHome(visual, wait));
        wait += visual->homeStartRewardDelay;
    }
    return Track(WhenAll(std::move(flights)));
}

Task<> RewardManager::FlyHome(Ref<ChestRewardVisual> visual, float delay) {
    visual->object().SetActive(false);
    // The wait belongs to the manager, because the icon is inactive meanwhile and a timed routine
    // of its own would end.
    co_await Wait(this, delay);
    visual->object().SetActive(true);
    co_await visual->GiveHomeReward();
}

Task<> RewardManager::CreateRewardQuick(RewardType type, int value, std::optional<Vec2> customPos) {
    return ShowQuick(Credit(Reward{type, value}), customPos);
}

Task<> RewardManager::CreateHomeReward(RewardType type, int value, std::optional<Vec2> customPos) {
    return Track(Spawn(Credit(Reward{type, value}), customPos)->GiveHomeReward());
}

Task<> RewardManager::CreateSimpleFloatingReward(RewardType type, int amount, Vec3 position, float anchoredPosYOffset,
                                                 float delay) {
    return ShowFloating(Credit(Reward{type, amount}), position, anchoredPosYOffset, delay);
}

Task<> RewardManager::CreateFullScreenRewards(const std::vector<Reward>& rewards,
                                              std::optional<std::string> customTitle) {
    return ShowFullScreen(Credit(rewards), std::move(customTitle));
}

Task<> RewardManager::OpenChest(const std::vector<Reward>& rewards, std::string title) {
    return ShowChest(Credit(rewards), std::move(title));
}

Task<> RewardManager::ShowQuick(const RewardDelivery& delivery, std::optional<Vec2> customPos) {
    return Track(Spawn(delivery, customPos)->GiveQuickReward());
}

Task<> RewardManager::ShowFloating(const RewardDelivery& delivery, Vec3 position, float anchoredPosYOffset,
                                   float delay) {
    const auto visual =
        SpawnAt(simpleFloatingRewardVisualPrefabs.at(delivery.reward().reward), canvas->object(), position);
    visual->object().SetAnchoredY(visual->object().anchoredPosition().y + anchoredPosYOffset);
    return Track(visual->InitDelayed(delay, delivery));
}

Task<> RewardManager::ShowFullScreen(RewardDeliveries deliveries, std::optional<std::string> customTitle) {
    // Only a missing title falls back to the default; an empty string counts as a title and is
    // passed on.
    return Track(fullScreenRewardGiverPrefab.Instantiate()->GiveFullScreenRewards(
        std::move(deliveries), customTitle ? *customTitle : Strings::Get("reward")));
}

Task<> RewardManager::ShowChest(RewardDeliveries deliveries, std::string title) {
    return Track(chestOpenerPrefab.Instantiate()->OpenAsync(std::move(deliveries), std::move(title)));
}

bool RewardManager::IsShowing() const {
    return std::any_of(shows_.begin(), shows_.end(), [](const Task<>& show) { return show.pending(); });
}

// Finished shows are dropped here, on the next call, and not when they end. So shows_ may still
// hold some of them, and IsShowing has to ask each whether it is pending. A show that is already
// done is returned without being kept.
Task<> RewardManager::Track(Task<> show) {
    std::erase_if(shows_, [](const Task<>& kept) { return !kept.pending(); });
    if (show.pending()) shows_.push_back(show);
    return show;
}

Ref<ChestRewardVisual> RewardManager::Spawn(const RewardDelivery& delivery, std::optional<Vec2> customPos) const {
    const auto visual = InstantiateRewardVisual(canvas->object(), delivery, *rewardReferences);
    Place(visual->object(), customPos);
    return visual;
}

// A given position is in the world, at depth 0. Without one, the icon shifts from its anchored
// position by at most 5 units at the default offset, which keeps icons spawned together from lying
// exactly on one another.
void RewardManager::Place(Object& icon, std::optional<Vec2> customPos) const {
    if (customPos) return icon.SetPosition({customPos->x, customPos->y, 0});
    icon.SetAnchoredPosition(icon.anchoredPosition() + Random::InsideUnitCircle() * quickRewardRandomPosChangeOffset);
}

Ref<RewardManager> BuildRewardManager(Object& parent) {
    Object& root = kit::ScreenCanvas(parent, "RewardManager", Sorting::kRewards);
    const auto manager = root.Add<RewardManager>();
    manager->canvas = root.Get<Canvas>();
    manager->canvas->receivesInput = false;
    for (const RewardType type : EnumValues<RewardType>()) {
        // The kind is captured by value, because the loop variable is gone by the time a prefab is
        // built.
        manager->simpleFloatingRewardVisualPrefabs[type] = [type](Object& canvas) {
            return BuildSimpleFloatingRewardVisual(canvas, type);
        };
    }
    manager->rewardReferences = &RewardReferences();
    manager->chestRewardVisualTilePrefab = BuildTileRewardVisual;
    manager->fullScreenRewardGiverPrefab = BuildFullScreenRewardGiver;
    manager->chestOpenerPrefab = BuildGeneralChestOpener;
    return manager;
}

}  // namespace kio
