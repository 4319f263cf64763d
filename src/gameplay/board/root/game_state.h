#pragma once

namespace kio {

/// Only `PlayingStage` lets the player act.
enum class GameState {
    StartingGame,
    PlayingStage,
    /// The stage is cleared; the executor hears of it once no field tile moves.
    CompletingStage,
    CompletedStage,
    /// The tray is full; the executor hears of it once no field tile moves.
    LosingGame,
    LostGame,
    /// The last tiles are on their way into matches.
    WinningGame,
    GameWon,
    GoingToNextStage,
    /// An effect or an offer is running.
    Halted,
};

enum class GameplayLeaveSource { Fail, Settings, Win };

}  // namespace kio
