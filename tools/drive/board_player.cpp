/*
 * Translates the live board into the plain tiles and tray that the bot understands, and turns its
 * answer back into a tile of the game. The same view of the board tells callers whether a tap
 * would count now and where in the window to put it.
 */
#include "drive/board_player.h"

#include <algorithm>

#include "bot/bot.h"
#include "engine/canvas/camera.h"
#include "engine/canvas/screen.h"
#include "gameplay/board/field/blocks_manager.h"
#include "gameplay/board/root/game_manager.h"
#include "gameplay/board/root/game_mode_executor.h"
#include "gameplay/board/root/gameplay_services.h"
#include "gameplay/board/tiles/block_visual.h"

namespace kio {
namespace {

bot::Tile AsSeenByBot(const BlockVisual& tile) {
    // Piles cover nothing on the field, however close they come to it.
    constexpr float kPileOffset = -100;
    const Vec3 at = tile.object().localPosition();
    // A tile in front that still refuses taps is marked locked. One that is merely covered is not,
    // because the bot works out covering itself and may plan to dig for it.
    return {.x = at.x,
            .y = at.y + (tile.isInPile ? kPileOffset : 0),
            .face = tile.tileData.isQuestionMark ? bot::kUnknownFace : MatchingFace(tile),
            .inDeck = tile.isInDeck,
            .locked = tile.tileData.isFrozen || (tile.isInFront() && !IsTappable(tile))};
}

}  // namespace

// Used for field and tray alike, so that a pearl on the field compares equal to the closed clams
// already held.
int MatchingFace(const BlockVisual& tile) {
    return tile.tileData.tileIndex == TileFace::kPearl ? TileFace::kPearlClosed : tile.tileData.tileIndex;
}

Vec2 WindowPoint(const BlockVisual& tile) { return Screen::ToWindow(WorldToScreen(tile.object().position().xy())); }

bool IsTappable(const BlockVisual& tile) { return tile.isClickable() && !tile.tileData.isFrozen; }

bool IsBoardAtRest() {
    const Gameplay_BlocksManager& blocks = *GameplayServices::blocksManager;
    return !blocks.IsFieldMoving() && GameplayServices::gameManager->gameModeExecutor->removingTweenCount() == 0 &&
           std::ranges::none_of(blocks.blocksOnBoard, [](const auto& tile) { return tile->isMoving(); });
}

// An empty field gives false, so a cleared board never counts as waiting for a tap.
bool CanTapATile() {
    const BlockList& field = GameplayServices::blocksManager->allBlocks;
    return !IsInputBlocked() && IsBoardAtRest() &&
           std::ranges::any_of(field, [](const auto& tile) { return IsTappable(*tile); });
}

Ref<BlockVisual> ChooseBotTile() {
    const Gameplay_BlocksManager& blocks = *GameplayServices::blocksManager;
    BlockList field = blocks.allBlocks;
    // Field takes a later tile to lie on the earlier ones it overlaps, so the order must be the
    // drawing order. Sorting a copy leaves the game's own list alone, and the bot's index then
    // points into this same copy.
    std::ranges::sort(field, {}, [](const auto& tile) { return tile->siblingIndex(); });
    std::vector<bot::Tile> seen;
    for (const auto& tile : field) seen.push_back(AsSeenByBot(*tile));

    bot::Tray tray{.capacity = blocks.boardSize,
                   .matchSize = GameplayServices::gameManager->gameModeExecutor->blocksRequiredToMatch(),
                   .matchesDifferentFaces = Gameplay_GameManager::gameMode == GameMode::KioFives};
    for (const auto& tile : blocks.blocksOnBoard) tray.faces.push_back(MatchingFace(*tile));

    const auto choice = bot::ChooseTile(bot::Field(seen), tray);
    return choice ? field[*choice] : nullptr;
}

}  // namespace kio
