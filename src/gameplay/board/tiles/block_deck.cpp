/*
 * Lays out a stack of tiles as children of the deck, each a fixed step from the one before, and
 * can then hand them to the field. Init stores the direction and count, SetDeck builds from them,
 * and UnPack must come last because it ends the deck.
 */
#include "gameplay/board/tiles/block_deck.h"

#include "core/designer/gameplay_settings.h"
#include "gameplay/board/field/blocks_manager.h"
#include "gameplay/board/root/gameplay_services.h"
#include "gameplay/board/tiles/block_visual.h"

namespace kio {

Vec2 DeckSpan(DeckDir dir, int deckCount) {
    const Vec2 heading = dir == DeckDir::Down ? Vec2{0, -1} : Vec2{dir == DeckDir::Left ? -1.f : 1.f, 0};
    // The first tile needs no step, so 3 tiles span two steps and 1 tile spans none.
    return heading * (GameplayServices::gameplaySettings().blockDeckDist * static_cast<float>(deckCount - 1));
}

void BlockDeck::Init(DeckDir dir, int count, bool unpack) {
    deckDir = dir;
    deckCount = count;
    SetDeck();
    if (unpack) UnPack();
}

void BlockDeck::SetDeck() {
    if (!isEnabled) return;
    for (const auto& child : object().children()) child->DestroyNow();
    blocksInDeck.clear();
    for (int count = 1; count <= deckCount; ++count) {
        const auto block = blockPrefab.Instantiate(object());
        block->object().SetLocalPosition(DeckSpan(deckDir, count));
        block->isInDeck = true;
        blocksInDeck.push_back(block);
    }
}

void BlockDeck::UnPack() {
    // The tiles move to the new parent before the deck is destroyed, or they would go with it.
    for (const auto& block : blocksInDeck) block->object().SetParent(*GameplayServices::blocksManager->blocksParent);
    DestroyObject();
}

Ref<BlockDeck> BuildBlockDeck(Object& parent) {
    const auto deck = parent.AddChild("Deck").Add<BlockDeck>();
    deck->blockPrefab = BuildBlockVisual;
    return deck;
}

void BlockDepth::SetDepth() {
    if (!enabled()) return;
    object().SetPosition({object().position().xy(), BlockVisual::DepthOf(object().siblingIndex())});
}

}  // namespace kio
