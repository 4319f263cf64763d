#pragma once

#include <vector>

#include "engine/engine.h"
#include "engine/graphics/sprite.h"
#include "gameplay/board/tiles/tile_data.h"

namespace kio {

/// Owns the two lists of tiles. The field is every tile outside the tray, hidden and piled ones included; in names,
/// the tray is the "board".
class Gameplay_BlocksManager : public Component {
public:
    Ref<Object> blocksParent;
    /// Plays where it is put, and removes itself.
    Prefab<> blockDestroyFx;
    /// The face of each `tileIndex`.
    std::vector<Sprite> tileLibrary;

    BlockList allBlocks;
    /// From left to right.
    BlockList blocksOnBoard;
    int boardSize = 7;
    /// Never reset, so a later tile always lies above an earlier one.
    int siblingIndexCounter = 0;

    /// The tile is still on the field, and still counts as uncovered.
    Event<Ref<BlockVisual>> OnBeforeBlockAddedToBoard;
    Event<Ref<BlockVisual>> OnAfterBlockAddedToBoard;
    Event<Ref<BlockVisual>> OnBlockDataChanged;

    /// Gives the tile the next order number.
    void PutOnTop(BlockVisual& block);
    /// Moves it from the tray list to the end of the field list.
    void ReturnToField(Ref<BlockVisual> block);
    bool IsFieldMoving() const;

    /// Sends every tray tile to its slot. Each arrival removes the matches at rest, then runs `CheckStageEnd`.
    void MoveBlocks();
    /// Tells the executor of a loss or a cleared stage, unless a field tile moves: its landing asks again.
    void CheckStageEnd();
    void ChangeBlockData(Ref<BlockVisual> block, TileData newTileData);

    /// Drops the visible tiles in from above the screen.
    Task<> MakeTilesFall();
    /// Shrinks away whatever is left at the end of a level.
    void HideAllVisibleBlocks();

private:
    void OnBlockMoveCompleted();
};

Ref<Gameplay_BlocksManager> BuildBlocksManager(Object& parent);

}  // namespace kio
