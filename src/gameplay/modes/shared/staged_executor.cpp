/*
 * Carries a level through its stages, from dealt faces to the win. Layout fixes the tray size, the
 * tile library and a board height for each stage; generation then appends one face list per stage
 * to `tiles`, and each stage's tiles are laid from those lists. A cleared stage leads to the next
 * one or to the win. Both the first stage and the later ones end in `BeginPlay`, which runs the
 * preboosters before handing over to the player. `stages` must be filled before any of this.
 */
#include "gameplay/modes/shared/staged_executor.h"

#include <fmt/core.h>

#include "core/audio/audio_manager.h"
#include "core/designer/gameplay_settings.h"
#include "core/designer/sprite_tables.h"
#include "core/utils/collections.h"
#include "gameplay/board/field/blocks_manager.h"
#include "gameplay/board/levels/gameplay_utils.h"
#include "gameplay/board/levels/level_loader.h"
#include "gameplay/board/root/game_manager.h"
#include "gameplay/board/root/gameplay_services.h"
#include "gameplay/modes/shared/faces.h"
#include "gameplay/preboosters/preboosters_manager.h"
#include "services/analytics/analytics_manager.h"

namespace kio {

void StagedExecutor::SetGameState(GameState state) { GameplayServices::gameManager->SetGameState(state); }

int StagedExecutor::PreboostedTraySize() {
    return kTraySize + (GameplayServices::preboostersManager->isPlusOneActive() ? 1 : 0);
}

// Reads the last stage, so `stages` must not be empty. Two stages with 30 and 0 tiles count as 1,
// and clearing the first then wins the level.
int StagedExecutor::stageCount() const { return Utils::Count(stages) - (TileCountOf(stages.back()) == 0 ? 1 : 0); }

void StagedExecutor::LayOut(int traySize, float extraBottom) {
    GameplayServices::blocksManager->boardSize = traySize;
    GameplayServices::blocksManager->tileLibrary = TileLibrary();
    blocksParentYs = GameplayUtils::SetCamBoardAndBlocksParent(traySize, extraBottom, stages);
}

const std::vector<Sprite>& StagedExecutor::TileLibrary() const { return tilesSO->data; }

// Faces

void StagedExecutor::GenerateTileIndexes() {
    // Stages go in ascending order because each call appends: `tiles[stage]` matches
    // `stages[stage]` only if none is skipped or repeated. A stage with faces of its own gets a
    // list too, which keeps the indexes in step.
    GenerateTileIndexesForStageSimple(0);
    for (int stage = 1; stage < Utils::Count(stages); ++stage) GenerateTileIndexesForStage(stage);
}

void StagedExecutor::GenerateTileIndexesForStageSimple(int stage) {
    DealFaces(stage, Faces::FirstStagePool(GetUniqueTileCount(stage), Utils::Count(TileLibrary())));
}

void StagedExecutor::GenerateTileIndexesForStage(int stage) { DealFaces(stage, LaterStagePool(stage)); }

std::vector<int> StagedExecutor::LaterStagePool(int stage) const {
    return Faces::LaterStagePool(GetUniqueTileCount(stage), Utils::Count(TileLibrary()));
}

void StagedExecutor::DealFaces(int stage, const std::vector<int>& pool) {
    tiles.push_back(Faces::Deal(pool, TileCountOf(stages[stage]), blocksRequiredToMatch()));
}

void StagedExecutor::InstantiateBlocks(int stage) {
    DealStage(stages[stage]);
    SetTiles(stage);
}

void StagedExecutor::SetTiles(int stage) {
    SetFaces(stages[stage].customTiles ? stages[stage].customTileValues : tiles[stage]);
}

// Stages

void StagedExecutor::PlayStartSound() {
    AudioManagerExtension::Play(GameplayServices::gameplaySettings().startNewGameAudio);
}

Task<> StagedExecutor::StartFirstStage(std::string dealing, std::string ready) {
    SetGameState(GameState::StartingGame);
    AnalyticsManager::LogCrashlytics(dealing);
    InstantiateBlocks(0);
    SetStageBar(0);
    GameplayServices::gameManager->OnShowGameUI();
    AnalyticsManager::LogCrashlytics("Initializing block visual manager");
    co_await DropInStage();
    co_await BeginPlay(ready);
}

void StagedExecutor::OnStageCompleted() {
    // With two stages, clearing stage 0 gives 1 < 2 and play goes on; clearing stage 1 gives 2 <
    // 2, which is false, and the level is won.
    if (curStage_ + 1 < stageCount()) {
        StartNextStage();
    } else {
        WinLevel();
    }
}

Task<> StagedExecutor::StartNextStage() {
    co_await BeforeNextStage();
    co_await EndIfReplaced();
    // Moved on only after both waits, so `curStage()` still names the cleared stage during
    // `BeforeNextStage`.
    const int stage = ++curStage_;
    SetGameState(GameState::GoingToNextStage);
    AnalyticsManager::LogCrashlytics(fmt::format("Instantiating stage {} blocks", stage + 1));
    GameplayServices::blocksManager->blocksParent->SetAnchoredY(blocksParentYs[stage]);
    InstantiateBlocks(stage);
    SetStageBar(stage);
    AnalyticsManager::LogCrashlytics("Initializing block visual manager");
    co_await SlideInStage();
    co_await BeginPlay(fmt::format("Stage {} initialized", stage + 1));
}

Task<> StagedExecutor::BeginPlay(std::string breadcrumb) {
    co_await BeforePlay(curStage_);
    co_await EndIfReplaced();
    // The level may be won while the preboosters run. Going on to `PlayingStage` would then
    // overwrite the state that the win has set.
    if (won_) co_return;
    SetGameState(GameState::PlayingStage);
    AnalyticsManager::LogCrashlytics(breadcrumb);
}

Task<> StagedExecutor::BeforePlay(int stage) {
    Gameplay_PreboostersManager& preboosters = *GameplayServices::preboostersManager;
    return stage == 0 ? preboosters.UsePreboostersStage1() : preboosters.UsePreboostersStage2();
}

}  // namespace kio
