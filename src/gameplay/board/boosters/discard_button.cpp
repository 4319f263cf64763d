/*
 * Takes up to three random tiles from the left of the tray and lays them on the discard piles. A
 * tap goes through Discard, which insists on a ready board, while PlayOn puts the game back into
 * play and skips that test. Both then share DiscardTiles.
 */
#include "gameplay/board/boosters/discard_button.h"

#include <algorithm>

#include "core/audio/audio_manager.h"
#include "core/utils/collections.h"
#include "gameplay/board/boosters/pile_manager.h"
#include "gameplay/board/field/blocks_manager.h"
#include "gameplay/board/root/game_manager.h"
#include "gameplay/board/root/game_mode_executor.h"
#include "gameplay/board/root/gameplay_services.h"
#include "gameplay/board/tiles/block_visual.h"

namespace kio {
namespace {

constexpr int kTilesDiscarded = 3;
/// Each is picked from this many at the left of the tray.
constexpr int kCandidates = 6;

void DiscardTiles() {
    Gameplay_BlocksManager& blocks = *GameplayServices::blocksManager;
    // This is a reference, so each pass sees the tray as the one before left it.
    const BlockList& tray = blocks.blocksOnBoard;
    for (int i = 0; i < kTilesDiscarded && !tray.empty(); ++i) {
        // The upper bound must be exclusive: seven tiles give indices 0 to 5, two give 0 to 1.
        const auto block = tray[Random::Range(0, std::min(Utils::Count(tray), kCandidates))];
        blocks.ReturnToField(block);
        // The argument is worked out first, so the tile already belongs to its pile when Discard
        // receives the place.
        block->Discard(GameplayServices::pileManager->AddToLowestPile(block));
    }
    blocks.MoveBlocks();
    // It may have broken up matches that were still flying into an overfull tray.
    GameplayServices::gameManager->gameModeExecutor->CheckTraySpace();
}

}  // namespace

bool Gameplay_DiscardButton::IsDiscardPlayable() const {
    return IsBoardReady() && !GameplayServices::blocksManager->blocksOnBoard.empty();
}

void Gameplay_DiscardButton::Discard() {
    if (IsDiscardPlayable()) DiscardTiles();
}

void Gameplay_DiscardButton::PlayOn() {
    AudioManagerExtension::Play(playOnAudio);
    GameplayServices::gameManager->SetGameState(GameState::PlayingStage);
    DiscardTiles();
}

}  // namespace kio
