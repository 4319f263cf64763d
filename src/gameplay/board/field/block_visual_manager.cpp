/*
 * Keeps a graph of which tile covers which, and derives from it what is shown, lit and listed as
 * uncovered. `Init` builds it for the whole field; afterwards a tile that leaves is cut out, and
 * one that lands is linked again. Exactly stacked tiles also form a hide chain, in which a tile is
 * shown once the one above it leaves. A tile's light follows from its `blocksInFront` list, so
 * links must be changed before `SetBlockVisibility` is called.
 */
#include "gameplay/board/field/block_visual_manager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/designer/gameplay_settings.h"
#include "core/utils/collections.h"
#include "gameplay/board/field/blocks_manager.h"
#include "gameplay/board/root/gameplay_services.h"
#include "gameplay/board/tiles/block_visual.h"

namespace kio {
namespace {

/// Positions pass through the parent's transform, which must not decide whether two tiles touch.
constexpr float kRounding = 1e-4f;

// The larger of the two axis distances counts, so the reach is a square and not a circle. With a
// distance of 0 it asks whether both tiles are in the same place, within the rounding.
bool AreWithin(const BlockVisual& a, const BlockVisual& b, float distance) {
    const Vec3 apart = a.object().position() - b.object().position();
    return std::max(std::abs(apart.x), std::abs(apart.y)) <= distance + kRounding;
}

void Include(BlockList& list, const Ref<BlockVisual>& block) {
    if (!Utils::ContainsItem(list, block)) list.push_back(block);
}

}  // namespace

// The higher order number is in front. Piled tiles and ordinary field tiles do not cover each
// other, even where they overlap. Only the tile behind is tested for `isCollideable`; a caller
// that cares about the front one must test it itself.
bool Gameplay_BlockVisualManager::Covers(const BlockVisual& front, const BlockVisual& behind) const {
    return behind.siblingIndex() < front.siblingIndex() && behind.isCollideable && behind.isInPile == front.isInPile &&
           AreWithin(front, behind, checkCollisionBoxSize_);
}

void Gameplay_BlockVisualManager::Init() {
    const BlockList& field = GameplayServices::blocksManager->allBlocks;
    checkCollisionBoxSize_ = GameplayServices::gameplaySettings().checkCollisionBoxSize;
    blocksData.clear();
    blocksInFront.clear();
    visibleBlocks = field;
    // All nodes must exist before the first link, because `Link` looks up both ends with `at`,
    // which throws for a missing tile.
    for (const auto& block : field) blocksData[block] = {};
    for (const auto& block : field) {
        LinkBlock(block);
        // Needs the `blocksBehind` list that `LinkBlock` has just filled.
        HideTileUnder(block);
    }
}

void Gameplay_BlockVisualManager::LinkBlock(Ref<BlockVisual> block) {
    for (const auto& other : GameplayServices::blocksManager->allBlocks) {
        if (Covers(*block, *other)) Link(block, other);
    }
}

void Gameplay_BlockVisualManager::Link(Ref<BlockVisual> front, Ref<BlockVisual> behind) {
    blocksData.at(front).blocksBehind.push_back(behind);
    blocksData.at(behind).blocksInFront.push_back(front);
}

void Gameplay_BlockVisualManager::HideTileUnder(Ref<BlockVisual> block) {
    BlockData& node = blocksData.at(block);
    const int index = Utils::IndexOfMax(node.blocksBehind, [&](auto& other) { return AreWithin(*block, *other, 0); });
    if (index < 0) return;
    node.hidedByMe = node.blocksBehind[index];
    blocksData.at(node.hidedByMe).hidingMe = block;
    node.hidedByMe->object().SetActive(false);
    std::erase(visibleBlocks, node.hidedByMe);
}

void Gameplay_BlockVisualManager::DarkenBehindBlocksAndLightenFrontBlocks(bool smooth) {
    for (const auto& block : BlockList(visibleBlocks)) {
        if (block) SetBlockVisibility(block, smooth);
    }
}

void Gameplay_BlockVisualManager::SetBlockVisibility(Ref<BlockVisual> block, bool smooth) {
    const bool uncovered = blocksData.at(block).isSupposedToBeInFront();
    if (uncovered) {
        Include(blocksInFront, block);
    } else {
        std::erase(blocksInFront, block);
    }
    if (smooth) {
        block->SetVisibility(uncovered);
    } else {
        block->SetVisibilityInstant(uncovered);
    }
}

void Gameplay_BlockVisualManager::BlockAddedToBoard(Ref<BlockVisual> block) {
    if (!blocksData.contains(block)) return;
    // The order matters: the tile below must be shown while this one's covering link still exists,
    // so that it starts dark. `UnlinkBlock` then lights it smoothly if nothing else covers it.
    LeaveHideChain(block);
    UnlinkBlock(block);
    std::erase(visibleBlocks, block);
    std::erase(blocksInFront, block);
}

void Gameplay_BlockVisualManager::LeaveHideChain(Ref<BlockVisual> block) {
    BlockData& node = blocksData.at(block);
    // Taking a tile out of the middle joins its neighbours: if A hides B and B hides C, then A
    // hides C once B has gone. If A itself leaves, B is shown and C stays hidden.
    const auto above = std::exchange(node.hidingMe, {});
    const auto below = std::exchange(node.hidedByMe, {});
    if (above) blocksData.at(above).hidedByMe = below;
    if (!below) return;
    blocksData.at(below).hidingMe = above;
    if (above) return;

    // Still covered, so it appears dark and then lights up.
    SetBlockVisibility(below, false);
    below->object().SetActive(true);
    visibleBlocks.push_back(below);
}

void Gameplay_BlockVisualManager::BlockLanded(Ref<BlockVisual> block) {
    // A tile of a stage that has been replaced while it flew.
    if (!blocksData.contains(block)) return;
    // The tile was already in the field list while it flew, so another landing may have linked it.
    // Cutting those links first keeps them from being entered twice.
    UnlinkBlock(block);
    LinkBlock(block);
    for (const auto& behind : blocksData.at(block).blocksBehind) SetBlockVisibility(behind, true);
    // A later tile may have landed on the same pile first.
    for (const auto& other : GameplayServices::blocksManager->allBlocks) {
        if (other->isCollideable && Covers(*other, *block)) Link(other, block);
    }
    Include(visibleBlocks, block);
    // Comes last, because the tile's own light depends on the links from above that the loop has
    // just added.
    SetBlockVisibility(block, true);
}

void Gameplay_BlockVisualManager::UnlinkBlock(Ref<BlockVisual> block) {
    const auto node = blocksData.find(block);
    if (node == blocksData.end()) return;
    // The exchange empties this tile's list and leaves a separate one to walk, while the matching
    // entries are erased at the other ends.
    for (const auto& front : std::exchange(node->second.blocksInFront, {})) {
        std::erase(blocksData.at(front).blocksBehind, block);
    }
    for (const auto& behind : std::exchange(node->second.blocksBehind, {})) {
        std::erase(blocksData.at(behind).blocksInFront, block);
        // Judged afresh for each tile: one that lay under two others stays dark until the second
        // is gone as well.
        SetBlockVisibility(behind, true);
    }
}

void Gameplay_BlockVisualManager::RemoveBlock(Ref<BlockVisual> block) {
    // The links go before the node does, or its neighbours would keep naming a tile that `at` can
    // no longer find.
    BlockAddedToBoard(block);
    blocksData.erase(block);
}

}  // namespace kio
