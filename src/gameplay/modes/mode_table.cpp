/*
 * Maps each listed game mode to a function that builds its executor. `Entry` makes that function:
 * it adds a child object with the executor, sets what the executors share, and lets the matching
 * `Configure` overload fill in the prefabs, clips and tables of its class. Nothing is built while
 * the map is made; the work is done when a prefab is instantiated.
 */
#include "gameplay/modes/mode_table.h"

#include "core/designer/sprite_tables.h"
#include "gameplay/board/hud/floating_reward_visual.h"
#include "gameplay/board/special_tiles/frozen_tiles.h"
#include "gameplay/board/special_tiles/golden_tiles.h"
#include "gameplay/board/special_tiles/pearl_tiles.h"
#include "gameplay/flow/end_panels.h"
#include "gameplay/modes/arcade/intro_popup.h"
#include "gameplay/modes/arcade/marked_tiles.h"
#include "gameplay/modes/arcade/run_bar.h"
#include "gameplay/modes/arcade/run_modes.h"
#include "gameplay/modes/arcade/simple_modes.h"
#include "gameplay/modes/arcade/tricks.h"
#include "gameplay/modes/challenge/challenge_level.h"
#include "gameplay/modes/daily/daily.h"
#include "gameplay/modes/journey/bonus.h"
#include "gameplay/modes/journey/normal_with_golden_tiles.h"
#include "home/rewards/visuals/simple_floating_reward_visual.h"
#include "platform/text/enum_names.h"
#include "ui/offers/rewarded_offers.h"
#include "ui/popups/popup.h"

namespace kio {
namespace {

// What a template sets beyond the values that its class is made with. The closest overload applies.

void Configure(StagedExecutor&) {}

// Takes the member rather than an executor, so that journey and challenge levels, which both hold
// an `EventTiles`, are set up alike.
void Configure(EventTiles& tiles) {
    tiles.goldenTileManagerPrefab = BuildGoldenTileManager;
    tiles.pearlTileManagerPrefab = BuildPearlTileManager;
}

// Only one overload runs for an executor and none calls another by itself, so whatever a broader
// overload sets must be asked for here.
void Configure(GameModeExecutor_NormalWithGoldenTiles& normal) { Configure(normal.eventTiles); }

void Configure(GameModeExecutor_ChallengeLevel& challenge) { Configure(challenge.eventTiles); }

void Configure(GameModeExecutor_Daily& daily) { daily.timeUpRewardedPopupPrefab = BuildTimeUpRewardedOfferPopup; }

// Fills all that the bonus level uses without checking: both rewarded popups, the coin visual and
// the tile sets.
void Configure(GameModeExecutor_Bonus& bonus) {
    bonus.timeUpRewardedPopupPrefab = BuildTimeUpRewardedOfferPopup;
    bonus.oneMoreChanceRewardedPopupPrefab = BuildOneMoreChanceOfferPopup;
    bonus.coinPlusOnePrefab = [](Object& parent) { return BuildFloatingRewardVisual(parent, "rewards/coin"); };
    bonus.bonusTiles = &SpriteArrayArraySO::Get("bonus_tiles");
}

// Takes the executors derived from `RunExecutor` that have no closer overload.
void Configure(RunExecutor& run) { run.barPrefab = BuildKioRunBar; }

void Configure(GameModeExecutor_KioMystery& mystery) { mystery.revealAudio = LoadClip("board/reveal"); }

void Configure(GameModeExecutor_KioWinter& winter) { winter.frozenTileManagerPrefab = BuildFrozenTileManager; }

void Configure(GameModeExecutor_KioTricks& tricks) {
    tricks.shuffleAudios = {LoadClip("board/trick_0"), LoadClip("board/trick_1")};
}

void Configure(GameModeExecutor_KioDemons& demons) { demons.matchAudio = LoadClip("board/demon"); }

void Configure(GameModeExecutor_KioTreasures& treasures) {
    treasures.goldRewardPrefab = [](Object& parent) {
        return BuildSimpleFloatingRewardVisual(parent, RewardType::coin);
    };
    treasures.undoRewardPrefab = [](Object& parent) {
        return BuildSimpleFloatingRewardVisual(parent, RewardType::undo);
    };
}

// `Executor` must derive from `StagedExecutor` or have an overload of its own, or the call to
// `Configure` does not compile.
template <class Executor>
std::pair<GameMode, Prefab<GameModeExecutor>> Entry(GameMode mode) {
    // Captures the mode by value, because the function is kept in the map and runs long after
    // `Entry` has returned.
    const auto build = [mode](Object& parent) {
        const auto executor = parent.AddChild(EnumName(mode)).Add<Executor>();
        executor->tilesSO = &SpriteArraySO::Get("tiles");
        executor->gameEndPanelPrefabs = GameEndPanelPrefabs();
        // Decided at compile time, so the arcade-only member is not looked up in other executors.
        // The inner function copies the mode too, as it outlives the call that builds the
        // executor.
        if constexpr (std::derived_from<Executor, GameModeExecutor_Arcade>) {
            executor->introPopupPrefab = [mode](Object& host) { return BuildArcadeIntroPopup(host, mode); };
        }
        // Called with the concrete type, which picks the overload, and after the shared fields, so
        // an overload could replace one of them.
        Configure(*executor);
        return executor;
    };
    return {mode, build};
}

}  // namespace

// Makes a new map at each call. A mode has one entry at most: a second one for the same mode would
// be dropped without an error. One class family can serve several modes, as `KioRun` and
// `KioDiscipline` show.
std::map<GameMode, Prefab<GameModeExecutor>> GameModeExecutorPrefabs() {
    return {
        Entry<GameModeExecutor_NormalWithGoldenTiles>(GameMode::Normal),
        Entry<GameModeExecutor_Bonus>(GameMode::Bonus),
        Entry<GameModeExecutor_Daily>(GameMode::Daily),
        Entry<GameModeExecutor_KioRunByAdd>(GameMode::KioRun),
        Entry<GameModeExecutor_KioChallenge>(GameMode::KioChallenge),
        Entry<GameModeExecutor_KioOdyssey>(GameMode::KioOdyssey),
        Entry<GameModeExecutor_KioMystery>(GameMode::KioMystery),
        Entry<GameModeExecutor_KioWinter>(GameMode::KioWinter),
        Entry<GameModeExecutor_KioTricks>(GameMode::KioTricks),
        Entry<GameModeExecutor_KioPairs>(GameMode::KioPairs),
        Entry<GameModeExecutor_KioTreasures>(GameMode::KioTreasures),
        Entry<GameModeExecutor_KioRunByMatch>(GameMode::KioDiscipline),
        Entry<GameModeExecutor_KioDemons>(GameMode::KioDemons),
        Entry<GameModeExecutor_KioQuadruplets>(GameMode::KioQuadruplets),
        Entry<GameModeExecutor_KioFives>(GameMode::KioFives),
        Entry<GameModeExecutor_ChallengeLevel>(GameMode::ChallengeLevel),
    };
}

}  // namespace kio
