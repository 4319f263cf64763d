/*
 * Assembles the tile manager, the burst for matched tiles and the tray's picture out of engine
 * objects. The tray is built transparent and becomes visible when its `Show` fades it in. Its slot
 * marks and first-slot marker must exist before the slot count is set, since that call places
 * them.
 */
#include "core/designer/sprite_tables.h"
#include "engine/particles/particle_system.h"
#include "gameplay/board/field/block_board.h"
#include "gameplay/board/field/blocks_manager.h"
#include "gameplay/board/tiles/world_picture.h"

namespace kio {
namespace {

// One more mark than the seven slots the tray starts with. With a pitch of 2 and a width of 14,
// the eighth mark gets a share of 0 and so a scale of 0, until the tray widens.
constexpr int kMostSlots = 8;
/// The tray's lip makes its slots lie this far above its centre.
constexpr float kSlotHeight = 0.2f;

/// A flash, chips of the tile and sparkles. Each kind has its own order, so that all bursts are drawn together.
Ref<Object> BuildMatchBurst(Object& parent) {
    // Chips are drawn at order 2, the ring and sparkles at order 3 above them. Only the root has
    // `destroyWhenDone`, and its removal takes the two children along.
    Object& root = parent.AddChild("MatchBurst");
    // The directions from 20 to 160 degrees throw the chips upwards in a fan, and the strong
    // gravity pulls them down again within their short life.
    root.Add<ParticleSystem>(
            ParticleEffect{.duration = 0.1f,
                           .bursts = {{0, 7}},
                           .shape = EmitterShape::Circle(0.5f),
                           .sprites = {LoadSprite("tiles/tile_shard_0"), LoadSprite("tiles/tile_shard_1"),
                                       LoadSprite("tiles/tile_shard_2")},
                           .lifetime = {0.45f, 0.7f},
                           .speed = {6, 13},
                           .direction = {20, 160},
                           .size = {0.4f, 0.75f},
                           .rotation = {0, 360},
                           .gravity = {0, -38},
                           .spin = {-420, 420},
                           .sizeOverLife = {{0.6f, 1}, {1, 0}},
                           .destroyWhenDone = true})
        ->sortingOrder = 2;
    // The ring opens quickly and then slows: its size goes from 3.6 * 0.3 = 1.08 to 3.06 in the
    // first 0.4 of its life, and only then to the full 3.6.
    root.AddChild("Ring")
        .Add<ParticleSystem>(ParticleEffect{.duration = 0.1f,
                                            .bursts = {{0, 1}},
                                            .sprites = {LoadSprite("fx/ring")},
                                            .colors = {Color::Hex(0xFFF3C4)},
                                            .lifetime = 0.3f,
                                            .size = 3.6f,
                                            .sizeOverLife = {{0, 0.3f}, {0.4f, 0.85f}, {1, 1}},
                                            .colorOverLife = Gradient::Fade(0.05f, 0.35f)})
        ->sortingOrder = 3;
    // The sparkles have drag in place of gravity, so they shoot out and slow down instead of
    // falling.
    root.AddChild("Sparkles")
        .Add<ParticleSystem>(ParticleEffect{.duration = 0.1f,
                                            .bursts = {{0, 7}},
                                            .shape = EmitterShape::Circle(0.4f),
                                            .sprites = {LoadSprite("fx/sparkle"), LoadSprite("fx/star")},
                                            .colors = {kWhite, Color::Hex(0xFFE27A)},
                                            .lifetime = {0.35f, 0.6f},
                                            .speed = {5, 12},
                                            .size = {0.45f, 0.95f},
                                            .drag = 5,
                                            .spin = {-200, 200},
                                            .sizeOverLife = {{0.4f, 1}, {1, 0}}})
        ->sortingOrder = 3;
    return root;
}

}  // namespace

Ref<Gameplay_BlocksManager> BuildBlocksManager(Object& parent) {
    Object& root = parent.AddChild("BlocksManager");
    const auto manager = root.Add<Gameplay_BlocksManager>();
    manager->blocksParent = root.AddChild("Field");
    // Hands over the builder function itself; no burst is created at this point.
    manager->blockDestroyFx = BuildMatchBurst;
    // The order of this table is what `tileIndex` refers to, so reordering it changes the faces of
    // existing tiles.
    manager->tileLibrary = SpriteArraySO::Get("tiles").data;
    return manager;
}

Ref<Gameplay_BlockBoard> BuildBlockBoard(Object& parent) {
    const auto picture = WorldPicture(parent, "Tray", "tiles/tray", Gameplay_BlockBoard::kSortingOrder);
    Object& root = picture->object();
    const auto view = root.Add<Gameplay_BlockBoard>();
    view->showTD = TweenDataFloat(1, 0.3f);
    view->hideTD = TweenDataFloat(0, 0.25f);
    view->spriteRenderer = picture;
    // The fade drives the tray and each mark separately, so each of them has to start at alpha 0
    // on its own.
    picture->SetAlpha(0);
    // Only the height is final here. `SetSlotCount` sets x: for seven slots of width 2 it is (2 -
    // 14) / 2 = -6.
    view->blockPos0 = root.AddChild("FirstSlot", At(0, kSlotHeight));
    for (int i = 0; i < kMostSlots; ++i) {
        const auto mark = WorldPicture(root, "Slot", "tiles/tray_slot", Gameplay_BlockBoard::kSortingOrder + 1);
        // Set once, because `SetWidth` changes only the x position and the scale of a mark.
        mark->object().SetAnchoredY(kSlotHeight);
        mark->SetAlpha(0);
        view->slotMarks.push_back(mark);
    }
    // Uses the renderer, `blockPos0` and the marks, so all three must be assigned by now.
    view->SetSlotCount(7);
    return view;
}

}  // namespace kio
