/*
 * Loads background pictures asynchronously and swaps them with a cross-fade. SetBg records the
 * request before it waits, and compares it again afterwards to tell whether its picture is still
 * wanted.
 */
#include "gameplay/board/backgrounds/bg_manager.h"

#include <fmt/core.h>

#include <utility>

#include "core/remote_assets/gameplay_bg_addressables_manager.h"
#include "core/scenes/scene_transition_manager.h"
#include "core/tasks/task_manager.h"
#include "core/utils/collections.h"
#include "data/rules/general_rules.h"
#include "engine/canvas/image.h"
#include "engine/particles/particle_system.h"
#include "engine/tween/tweens.h"
#include "services/analytics/analytics_manager.h"

namespace kio {

namespace Bundles = GameplayBgAddressablesManager;

Task<> Gameplay_BgManager::SetBg(int bgIndex, bool isBonus) {
    if (bgIndex == curBgIndex_ && isBonus == isCurBgBonus_) co_return;
    // Set before the load, so that a repeated request returns at once and an older load can see
    // that it was overtaken: if 5 is asked for while 3 loads, 3 is destroyed on arrival.
    curBgIndex_ = bgIndex;
    isCurBgBonus_ = isBonus;

    AnalyticsManager::LogCrashlytics(
        fmt::format("Loading gameplay bg {} isBonus:{}", bgIndex, isBonus ? "True" : "False"));
    const auto load = isBonus ? Bundles::InstantiateGameplayBonusBg(bgIndex, object())
                              : Bundles::InstantiateGameplayBg(bgIndex, object());
    // Registered for the time of the load and removed on success and failure alike, before any of
    // the early returns below.
    SceneTransitionManager::AddWaitingTask(load);
    const Ref<Object> picture = co_await TaskManager::Outlast(load) ? load.result() : nullptr;
    SceneTransitionManager::RemoveWaitingTask(load);

    if (!alive() || bgIndex != curBgIndex_ || isBonus != isCurBgBonus_) {
        // Another was asked for meanwhile.
        if (picture) Bundles::Destroy(picture);
        co_return;
    }
    if (!picture) {
        // The old one stays, and the next request tries again.
        curBgIndex_ = -1;
        co_return;
    }
    AnalyticsManager::LogCrashlytics(fmt::format("gameplay {}bg {} loaded", isBonus ? "bonus " : "", bgIndex));
    // A normal index is a place in the unlock order and is translated to a picture number; a bonus
    // index is the number already.
    const int number = isBonus ? bgIndex : Utils::GetClampled(Rules::general.gameplayBgs(), bgIndex);
    if (const auto old = std::exchange(curBg_, Instantiate(DressGameplayBg, *picture, number, isBonus))) FadeOut(old);
}

Task<> Gameplay_BgManager::FadeOut(Ref<GameplayBg> old) {
    // The old picture fades on top of the new one, which is already in place beneath. Its
    // particles are switched off first because the fade acts on the image alone.
    old->object().SetAsLastSibling();
    for (const auto& particles : old->particleSystems) particles->object().SetActive(false);
    co_await Tweens::Fade(old->bg, 0, fadeDur);
    Bundles::Destroy(old->object());
}

void Gameplay_BgManager::OnDestroy() {
    if (curBg_) Bundles::Destroy(curBg_->object());
}

}  // namespace kio
