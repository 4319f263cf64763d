#pragma once

#include <map>

#include "data/levels/level_selection.h"
#include "engine/engine.h"
#include "gameplay/board/root/game_state.h"

namespace kio {

class GameModeExecutor;
class Gameplay_TutorialManager;

/// The root of the gameplay scene: holds the state that gates all input, and starts a level as soon as it is created.
/// It is therefore built last, and whatever listens to its events does so from `OnCreate`.
class Gameplay_GameManager : public Component {
public:
    using GameMode = kio::GameMode;
    using GameState = kio::GameState;
    using GameplayLeaveSource = kio::GameplayLeaveSource;

    /// What the next `StartLevel` plays. Menus set it before they load the scene.
    static inline GameMode& gameMode = LevelSelection::gameMode;
    /// Why the scene was last left, for the home screen.
    static inline GameplayLeaveSource gameplayLeaveSource = GameplayLeaveSource::Fail;

    std::map<GameMode, Prefab<GameModeExecutor>> gameModeExecutorPrefabs;
    Prefab<Gameplay_TutorialManager> tutorialManagerPrefab;
    Ref<GameModeExecutor> gameModeExecutor;

    Event<> OnGameStateChanged;
    /// The new executor exists and has not begun: the moment to reset whatever lasts one level.
    Event<> OnBeforeLevelStart;
    /// The level's file could not be read: whatever the start took is to be given back before the save.
    Event<> OnLevelUnreadable;
    Event<> OnShowGameUI;
    Event<> OnHideGameUI;

    /// Popups that must stop play count themselves here while they exist. A screen of the device's can outlive one
    /// level and lie above the next, so the count belongs to no one level.
    static inline int openPopupCount = 0;

    GameState gameState() const { return gameState_; }
    void SetGameState(GameState gameState);
    /// Ends an effect that halted play, unless the level was won or lost meanwhile. Answers whether play goes on.
    bool ResumeFromHalt();
    bool preventInput() const { return gameState_ != GameState::PlayingStage || openPopupCount > 0; }

    /// Starts or restarts a level of `gameMode`. A `LevelFileError` from the executor is logged, told to the player
    /// and leads home.
    Task<> StartLevel();
    void ForceWinLevel();
    void ForceLoseLevel();

    void OnCreate() override;

private:
    Task<> ReturnHome();

    GameState gameState_ = GameState::StartingGame;
    Ref<Gameplay_TutorialManager> tutorial_;
};

}  // namespace kio
