#pragma once

#include "data/levels/level_data.h"
#include "engine/engine.h"
#include "gameplay/board/tiles/tile_data.h"

namespace kio {

/// The way from a deck's first tile to its last, which lies on top.
Vec2 DeckSpan(DeckDir dir, int deckCount);

/// Fans out a stack of tiles.
class BlockDeck : public Component {
public:
    using DeckDir = kio::DeckDir;

    bool isEnabled = true;
    Prefab<BlockVisual> blockPrefab;
    DeckDir deckDir = DeckDir::Down;
    int deckCount = 1;
    BlockList blocksInDeck;

    void Init(DeckDir dir, int count, bool unpack);
    /// Makes the tiles afresh, as its children.
    void SetDeck();
    /// Hands the tiles to the field's parent, and ends with the frame.
    void UnPack();

    /// For level editing.
    void Setup() { SetDeck(); }
};

Ref<BlockDeck> BuildBlockDeck(Object& parent);

/// For level editing: gives an object the depth that its place among its siblings would give a tile.
class BlockDepth : public Component {
public:
    void SetDepth();
};

}  // namespace kio
