#include "app/catalogue/tables.h"
#include "core/services/services.h"
#include "data/user/user.h"
#include "engine/engine.h"
#include "gameplay/board/menus/quit_level.h"
#include "gameplay/flow/lose/lose_panel.h"
#include "gameplay/flow/lose/warnings.h"
#include "gameplay/flow/preboosters/prebooster_buy_popup.h"
#include "gameplay/flow/preboosters/prebooster_unlock_popup.h"
#include "gameplay/flow/win/win_panel.h"
#include "ui/popups/popup.h"
#include "ui/popups/popup_manager.h"

namespace kio {
namespace {

constexpr auto kLevel = CatalogueEntry::Needs::Level;

/// For the first level of that kind from `level` on.
void ShowPreboosters(LevelType type, int level) {
    while (User::GetLevelType(level) != type) ++level;
    User::cur().SetLevel(level);
    User::cur().preboosterData.SetPreBoosterAmount(Prebooster::plusOne, 3);
    Services::popupManager->ShowPreboostersPopup(false, false);
}

void ShowPreboostersWithEverything() {
    User& user = User::cur();
    user.preboosterData.infinitePreboosters[Prebooster::tornado].AddDuration(5400);
    user.rewardMultiplierData.value.AddDuration(1500);
    for (const Booster booster : {Booster::discard, Booster::undo, Booster::shuffle}) {
        user.infiniteBoosterData.AddInfiniteBoosterDuration(booster, 900);
    }
    ShowPreboosters(LevelType::SuperHard, 20);
}

/// A path of success at that streak, with a best streak of 14.
void ShowPathOfSuccessPanel(int streak) {
    User::cur().pathOfSuccessProgress.value = streak;
    User::cur().pathOfSuccessProgress.maxStreak = 14;
    ShowPreboosters(LevelType::Normal, 30);
}

void ShowChallenge(bool taught) {
    User::cur().challengeLevelTutShowed = taught;
    ShowPreboosters(LevelType::Challenge, 20);
}

void ShowBuyPopup(int coins) {
    User::cur().SetGold(coins);
    Instantiate(BuildPreboosterBuyPopup, SceneRoot(), Prebooster::yinYang)->Open({});
}

void ShowLosePanel(LevelType type, bool isTimeOut, int coins) {
    User::cur().SetGold(coins);
    Instantiate(BuildGameLosePanel, SceneRoot(), type)->Open(isTimeOut, {});
}

void ShowWarning(std::size_t index) {
    const WarningPrefabsSO one{{{GiveUpWarnings().warningPrefabs.at(index).prefab, [] { return true; }}}};
    Instantiate(BuildQuitLevelPopup, SceneRoot(), one)->popup->Open();
}

void ShowWinPanel(const GameWinPanel::GameWinPanelSettings& settings) {
    User::cur().SetLevel(24);
    Instantiate(BuildGameWinPanel, SceneRoot())->Open(settings);
}

void ShowFullWinPanel() {
    ShowWinPanel({.levelChestProgress = 3,
                  .levelChestProgressMax = 5,
                  .journeyChestProgress = 7,
                  .journeyChestProgressMax = 10,
                  .showContinueButton = true,
                  .coinAmount = 20,
                  .lotusAmount = 10,
                  .showRewardedButton = true});
}

void ShowBonusWinPanel() {
    ShowWinPanel({.levelChestProgress = 1,
                  .levelChestProgressMax = 5,
                  .isBonusLevel = true,
                  .bonusLevelCoin = 37,
                  .coinAmount = 10});
}

void ShowCustomWinPanel() {
    Instantiate(BuildGameWinPanel, SceneRoot())
        ->OpenCustom(
            {{{RewardType::coin, 50}, {RewardType::undo, 1}, {RewardType::infLife, 15}, {RewardType::tornado, 2}}});
}

}  // namespace

std::vector<CatalogueEntry> FlowEntries() {
    std::vector<CatalogueEntry> entries{
        {"PreboostersPopup", [] { ShowPreboosters(LevelType::Normal, 17); }},
        {"PreboostersPopupHard", [] { ShowPreboosters(LevelType::Hard, 20); }},
        {"PreboostersPopupPathOfSuccess", [] { ShowPathOfSuccessPanel(5); }},
        {"PreboostersPopupPathOfSuccessPage2", [] { ShowPathOfSuccessPanel(9); }},
        {"PreboostersPopupSuperHard", ShowPreboostersWithEverything},
        {"PreboostersPopupChallenge", [] { ShowChallenge(true); }},
        {"PreboostersPopupBonus", [] { ShowPreboosters(LevelType::Bonus, 10); }},
        {"ChallengeTutorial", [] { ShowChallenge(false); }},
        {"PreboosterBuyPopup", [] { ShowBuyPopup(1500); }},
        {"PreboosterBuyPopupWithAds", [] { ShowBuyPopup(30); }},
        {"PreboosterUnlockPopup",
         [] { Instantiate(BuildPreboosterUnlockPopup, SceneRoot(), Prebooster::tornado)->Open(); }},
        {"LosePanel", [] { ShowLosePanel(LevelType::Normal, false, 500); }, kLevel},
        {"LosePanelOutOfTime", [] { ShowLosePanel(LevelType::Hard, true, 10); }, kLevel},
        {"WinPanel", ShowFullWinPanel, kLevel},
        {"WinPanelBonus", ShowBonusWinPanel, kLevel},
        {"WinPanelCustom", ShowCustomWinPanel, kLevel},
    };
    for (std::size_t i = 0; i < GiveUpWarnings().warningPrefabs.size(); ++i) {
        entries.push_back({"GiveUpWarning" + std::to_string(i + 1), [i] { ShowWarning(i); }, kLevel});
    }
    return entries;
}

}  // namespace kio
