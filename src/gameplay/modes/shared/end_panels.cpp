// The part of `StagedExecutor` that ends a level, and takes it up again after a continue.

#include <utility>

#include "core/audio/audio_manager.h"
#include "core/designer/gameplay_settings.h"
#include "data/levels/level_kinds.h"
#include "gameplay/board/boosters/discard_button.h"
#include "gameplay/board/root/gameplay_services.h"
#include "gameplay/flow/lose/lose_panel.h"
#include "gameplay/flow/win/win_panel.h"
#include "gameplay/modes/shared/staged_executor.h"

namespace kio {

// Answers true to the first call alone. `exchange` hands back the old flag, so the first call sees
// false and goes on, and later ones see true and leave. Callers must stop on false before they pay
// anything.
bool StagedExecutor::MarkWon() {
    if (std::exchange(won_, true)) return false;
    SetGameState(GameState::GameWon);
    return true;
}

void StagedExecutor::OpenWinPanel(const GameWinPanelSettings& settings) const {
    gameEndPanelPrefabs.gameWinPanelPrefab.Instantiate()->Open(settings);
}

void StagedExecutor::OpenWinPanel(const GameWinPanelCustomSettings& settings) const {
    gameEndPanelPrefabs.gameWinPanelPrefab.Instantiate()->OpenCustom(settings);
}

void StagedExecutor::LoseByFullTray(LevelType panelType) {
    Lose(panelType, false, Bind(this, &StagedExecutor::PlayOn));
}

// Shows the normal level's panel whatever the mode, and leaves it to the caller how play goes on.
void StagedExecutor::LoseByTimeOut(Action getMoreTime) { Lose(LevelType::Normal, true, std::move(getMoreTime)); }

void StagedExecutor::Lose(LevelType panelType, bool isTimeOut, Action playOn) {
    SetGameState(GameState::LostGame);
    AudioManagerExtension::Play(GameplayServices::gameplaySettings().loseAudio);
    // `at` throws for a level type without a panel, so each type passed here needs an entry.
    gameEndPanelPrefabs.gameLosePanelPrefabs.at(panelType).Instantiate()->Open(isTimeOut, std::move(playOn));
}

// The continue after a full tray: the discard button takes over, whereas a time-out brings its own
// action.
void StagedExecutor::PlayOn() { GameplayServices::discardButton->PlayOn(); }

void StagedExecutor::ResumePlay() {
    AudioManagerExtension::Play(GameplayServices::gameplaySettings().playOnAudio);
    SetGameState(GameState::PlayingStage);
}

}  // namespace kio
