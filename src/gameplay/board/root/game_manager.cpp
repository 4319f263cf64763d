/*
 * Starts levels and holds the state of the game. StartLevel settles the mode, removes the last
 * tutorial and executor, creates the executor for the mode and waits for its start. A level that
 * cannot be read ends in ReturnHome instead.
 */
#include "gameplay/board/root/game_manager.h"

#include "core/log/jvx_debug.h"
#include "core/remote_assets/gameplay_bg_addressables_manager.h"
#include "core/scenes/scene_transition_manager.h"
#include "core/services/services.h"
#include "data/user/user.h"
#include "gameplay/board/levels/level_loader.h"
#include "gameplay/board/root/game_mode_executor.h"
#include "gameplay/board/tutorial/tutorial_manager.h"
#include "platform/text/enum_names.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/level_completion_tracker.h"
#include "ui/popups/automatic_popups.h"
#include "ui/popups/popup_manager.h"

namespace kio {

void Gameplay_GameManager::OnCreate() {
    AnalyticsManager::LogCrashlytics("Gameplay opened");
    StartLevel();
}

void Gameplay_GameManager::SetGameState(GameState gameState) {
    // The state is stored before the event, so that whoever hears it reads the new value.
    gameState_ = gameState;
    OnGameStateChanged();
}

// Acts only on a halted game. In any other state it answers false, changes nothing and raises no
// event.
bool Gameplay_GameManager::ResumeFromHalt() {
    if (gameState_ != GameState::Halted) return false;
    SetGameState(GameState::PlayingStage);
    return true;
}

Task<> Gameplay_GameManager::StartLevel() {
    // Only the normal mode gives way to a bonus level; the others keep their own executor.
    if (gameMode == GameMode::Normal && User::GetLevelType() == LevelType::Bonus) gameMode = GameMode::Bonus;
    GameplayBgAddressablesManager::DownloadCurBgs();
    GameplayBgAddressablesManager::DownloadNextBgs();

    // At once, so that nothing of the last level hears the events of this one.
    if (tutorial_) tutorial_->object().DestroyNow();
    if (gameModeExecutor) gameModeExecutor->object().DestroyNow();
    const auto prefab = gameModeExecutorPrefabs.find(gameMode);
    if (prefab == gameModeExecutorPrefabs.end()) {
        JVXDebug::LogError("No executor plays " + std::string(EnumName(gameMode)));
        co_return;
    }
    gameModeExecutor = prefab->second.Instantiate(object());

    AnalyticsLevelCompletionEventTracker::ResetPerLevelData();
    // Raised when the new executor exists but has not started, so listeners can already reach it.
    OnBeforeLevelStart();
    try {
        co_await gameModeExecutor->StartLevel();
    } catch (const LevelFileError& error) {
        // Only a LevelFileError leads home; other exceptions pass through.
        JVXDebug::LogError(error.what());
        OnLevelUnreadable();
        User::SaveUser(true);
        ReturnHome();
        co_return;
    }
    // The tutorial comes only after a successful start, on level 1, and not while automatic popups
    // are held.
    if (User::cur().level() == 1 && !AutomaticPopups::held) tutorial_ = tutorialManagerPrefab.Instantiate(object());
}

Task<> Gameplay_GameManager::ReturnHome() {
    // The switch into this scene may still be under way.
    while (!SceneTransitionManager::curFullyLoadedScene) co_await WaitFrames(this);
    co_await Services::popupManager->ShowPopupOkWithKeys("startup_failed_title", "level_unreadable_text", "ok");
    gameplayLeaveSource = GameplayLeaveSource::Settings;
    SceneTransitionManager::LoadScene(SceneTransitionManager::Scene::Home);
}

// Needs an executor, so a level must have been started first.
void Gameplay_GameManager::ForceWinLevel() { gameModeExecutor->WinLevel(); }

void Gameplay_GameManager::ForceLoseLevel() { gameModeExecutor->LoseLevel(); }

}  // namespace kio
