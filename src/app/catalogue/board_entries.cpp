/*
 * Lists the catalogue entries that show parts of the level screen, filled with sample values.
 */
#include "app/catalogue/tables.h"
#include "data/user/user.h"
#include "engine/engine.h"
#include "gameplay/board/boosters/booster_manager.h"
#include "gameplay/board/boosters/infinite_booster_box.h"
#include "gameplay/board/hud/floating_reward_visual.h"
#include "gameplay/board/hud/stage_bar.h"
#include "gameplay/board/menus/settings_menu.h"
#include "gameplay/board/root/gameplay_services.h"
#include "ui/popups/popup.h"

namespace kio {
namespace {

void ShowInfiniteBoosterBox() {
    // Each booster gets its duration before the box is shown.
    for (const Booster booster : kBoosters) User::cur().infiniteBoosterData.AddInfiniteBoosterDuration(booster, 600);
    GameplayServices::infiniteBoosterBox->Show();
}

void ShowDailyStageBar() {
    // The values are set before Show, so the bar appears already filled in.
    GameplayServices::stageBar->SetDaily(9, 28, 9);
    GameplayServices::stageBar->Show();
}

}  // namespace

std::vector<CatalogueEntry> BoardEntries() {
    // Makes OpenFromCatalogue load the gameplay scene instead of Home. The entries need it because
    // they reach for the level's own services and settings button.
    constexpr auto kLevel = CatalogueEntry::Needs::Level;
    return {
        {"LevelSettings", [] { SceneRoot().GetInChildren<Gameplay_SettingsButton>()->OpenSettingsPanel(); }, kLevel},
        {"InfiniteBoosterBox", ShowInfiniteBoosterBox, kLevel},
        {"DailyStageBar", ShowDailyStageBar, kLevel},
        {"FloatingReward",
         [] { Instantiate(BuildFloatingRewardVisual, SceneRoot(), "rewards/infLife", true)->Init(15); }, kLevel},
    };
}

}  // namespace kio
