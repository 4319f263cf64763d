/*
 * Starts one sample level and puts golden, pearl or frozen tiles on its board, or starts it with a
 * prebooster selected. The special tile functions wait for the level to start, since they read its
 * blocks and attach their manager to its mode executor. The prebooster has to be chosen before the
 * start instead.
 */
#include <vector>

#include "app/catalogue/tables.h"
#include "data/user/user.h"
#include "gameplay/board/root/game_manager.h"
#include "gameplay/board/root/game_mode_executor.h"
#include "gameplay/board/root/gameplay_services.h"
#include "gameplay/board/special_tiles/frozen_tiles.h"
#include "gameplay/board/special_tiles/golden_tiles.h"
#include "gameplay/board/special_tiles/pearl_tiles.h"
#include "gameplay/board/tiles/block_visual.h"
#include "gameplay/preboosters/preboosters_manager.h"

namespace kio {
namespace {

/// Its first stage has two layers.
constexpr int kSampleLevel = 12;

Task<> StartSampleLevel() {
    // The level number is written before StartLevel is called; the returned task lets the caller
    // wait for the board.
    User::cur().SetLevel(kSampleLevel);
    return GameplayServices::gameManager->StartLevel();
}

Object& Executor() { return GameplayServices::gameManager->gameModeExecutor->object(); }

// Keeps the order of allBlocks, so that face i belongs to block i. ShowPearlTiles relies on this
// when it writes faces back.
std::vector<int> FieldFaces() {
    std::vector<int> faces;
    for (const auto& block : GameModeExecutor::allBlocks()) faces.push_back(block->tileData.tileIndex);
    return faces;
}

Task<> ShowGoldenTiles() {
    co_await StartSampleLevel();
    Instantiate(BuildGoldenTileManager, Executor())->Init(FieldFaces())->SetGoldenTiles();
    GameplayServices::gameManager->OnShowGameUI();
}

Task<> ShowPearlTiles() {
    co_await StartSampleLevel();
    std::vector<int> faces = FieldFaces();
    // Init gets the named list and not a temporary, so any face it changes there is carried to the
    // blocks by the loop below, before the pearls are set.
    const auto pearls = Instantiate(BuildPearlTileManager, Executor())->Init(faces);
    for (std::size_t i = 0; i < faces.size(); ++i) GameModeExecutor::allBlocks()[i]->SetTile(faces[i]);
    pearls->SetPearlTiles();
    GameplayServices::gameManager->OnShowGameUI();
}

Task<> ShowFrozenTiles() {
    co_await StartSampleLevel();
    Instantiate(BuildFrozenTileManager, Executor())->Init()->SetFrozenTiles(10);
}

void ShowPrebooster(Prebooster prebooster) {
    // Set before the level starts, so that the start finds it selected.
    Gameplay_PreboostersManager::selectedPreboosters[prebooster] = true;
    StartSampleLevel();
}

}  // namespace

std::vector<CatalogueEntry> SpecialTileEntries() {
    constexpr auto kLevel = CatalogueEntry::Needs::Level;
    return {
        {"GoldenTiles", ShowGoldenTiles, kLevel},
        {"PearlTiles", ShowPearlTiles, kLevel},
        {"FrozenTiles", ShowFrozenTiles, kLevel},
        {"PlusOneShow", [] { ShowPrebooster(Prebooster::plusOne); }, kLevel},
        {"YinYangShow", [] { ShowPrebooster(Prebooster::yinYang); }, kLevel},
        {"TornadoShow", [] { ShowPrebooster(Prebooster::tornado); }, kLevel},
    };
}

}  // namespace kio
