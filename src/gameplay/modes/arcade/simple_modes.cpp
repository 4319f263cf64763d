/*
 * Gives each mode its twist by overriding a few steps of the arcade executor: the stage data, the
 * deal, the creation of tiles or the match rule. Most of them adjust uniqueTileCount or flag a
 * share of the tiles. Fives goes further, and its deal, its tray order and its match test only
 * work together.
 */
#include "gameplay/modes/arcade/simple_modes.h"

#include <algorithm>

#include "core/audio/audio_manager.h"
#include "core/utils/collections.h"
#include "gameplay/board/levels/level_loader.h"
#include "gameplay/board/special_tiles/frozen_tiles.h"
#include "gameplay/board/tiles/block_visual.h"
#include "platform/time/date_time.h"

namespace kio {
namespace {

/// How many tiles from the left come before the first repeated face.
std::size_t LeadingDifferentFaces(std::span<const Ref<BlockVisual>> tiles) {
    // Faces 4, 7, 2, 7, 1 give 3, since the second 7 ends the run. An empty span gives 0.
    std::vector<int> seen;
    for (const auto& tile : tiles) {
        if (Utils::ContainsItem(seen, tile->tileData.tileIndex)) break;
        seen.push_back(tile->tileData.tileIndex);
    }
    return seen.size();
}

}  // namespace

void GameModeExecutor_KioPairs::SetStages() {
    TrimStages();
    stages[0].uniqueTileCount += 3;
    stages[1].uniqueTileCount *= 2;
}

void GameModeExecutor_KioQuadruplets::SetStages() {
    TrimStages();
    stages[1].uniqueTileCount -= 2;
}

void GameModeExecutor_KioOdyssey::SetStages() {
    // From August to April.
    const DateTime date = DateTime(2022, 8, 1).AddDays(Random::Range(0.0f, 272.0f));
    // An offset of 0 means 1 August 2022 and one of 272 means 30 April 2023. Only year, month and
    // day are passed on, so a fraction of a day has no effect.
    stages.push_back({LevelLoader::GetLevelDaily(date.year(), date.month(), date.day())});
    ++stages.back().uniqueTileCount;
}

// Mystery

void GameModeExecutor_KioMystery::SetTiles(int stage) {
    // Marked before the base class sets the tiles, so the flags are already in their data by then.
    SetQuestionTiles();
    OneStageArcade::SetTiles(stage);
}

void GameModeExecutor_KioMystery::SetQuestionTiles() {
    BlockList plain = allBlocks();
    // RemoveRandom takes each marked tile out of the local list, so none is drawn twice. At a
    // ratio of 0.2, 60 tiles give 12 question marks.
    for (int left = ShareOf(Utils::Count(plain), questionMarkTileRatio); left > 0 && !plain.empty(); --left) {
        Utils::RemoveRandom(plain)->tileData.isQuestionMark = true;
    }
}

void GameModeExecutor_KioMystery::OnBeforeAddToBoard(Ref<BlockVisual> block) {
    if (!block->tileData.isQuestionMark) return;
    AudioManagerExtension::Play(revealAudio);
    block->RemoveQuestionMark();
}

// Winter

void GameModeExecutor_KioWinter::InstantiateBlocks(int stage) {
    GameModeExecutor_Arcade::InstantiateBlocks(stage);
    // Created with the first stage and kept for the later ones, which rely on stage 0 having been
    // dealt before them.
    if (stage == 0) InitFrozenTileManager();
    frozenTileManager_->SetFrozenTiles(ShareOf(Utils::Count(tiles[stage]), frozenTileRatio));
}

void GameModeExecutor_KioWinter::InitFrozenTileManager() {
    frozenTileManager_ = frozenTileManagerPrefab.Instantiate(object())->Init();
}

// Fives

void GameModeExecutor_KioFives::SetStages() {
    OneStageArcade::SetStages();
    TrimStages();
    stages[0].uniqueTileCount = blocksRequiredToMatch();
}

void GameModeExecutor_KioFives::GenerateTileIndexes() {
    const std::vector<int> pool = LaterStagePool(0);
    std::vector<int>& faces = tiles.emplace_back();
    // Deals the pool in turn: 60 tiles over five faces give twelve of each. The counts are equal
    // only if the tile count is a multiple of the pool size, and the pool must not be empty.
    for (int i = 0; i < TileCountOf(stages[0]); ++i) faces.push_back(pool[i % pool.size()]);
    Random::Shuffle(faces);
}

void GameModeExecutor_KioFives::AddBlockToBoard(Ref<BlockVisual> block) {
    BlockList& tray = blocksOnBoard();
    // Placing the tile before the first repeat lets the run grow: with 1, 2, 2 in the tray, a 3
    // goes in at index 2 and makes 1, 2, 3, 2. A repeated face also lands there and ends the run
    // itself.
    tray.insert(tray.begin() + static_cast<int>(LeadingDifferentFaces(tray)), block);
}

bool GameModeExecutor_KioFives::IsMatch(std::span<const Ref<BlockVisual>> window) const {
    return LeadingDifferentFaces(window) == window.size();
}

}  // namespace kio
