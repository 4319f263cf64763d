/*
 * Assembles the objects behind shells, ice and pearls: the coatings, the counters and the flights.
 * The three public builders add a manager and hand it functions as prefabs, so a coating, counter
 * or flight is built when it is instantiated. Shells and ice share BuildCoating, while gold and
 * pearls share BuildCounter and BuildCollectFx and differ there by their Treasure.
 */
#include <string>

#include "core/designer/sprite_tables.h"
#include "engine/canvas/canvas.h"
#include "engine/particles/particle_system.h"
#include "engine/tween/tweens.h"
#include "gameplay/board/special_tiles/frozen_tiles.h"
#include "gameplay/board/special_tiles/golden_tile_panel.h"
#include "gameplay/board/special_tiles/golden_tiles.h"
#include "gameplay/board/special_tiles/pearl_tiles.h"
#include "gameplay/board/tiles/block_visual.h"
#include "gameplay/board/tiles/world_picture.h"
#include "ui/kit/kit.h"

namespace kio {
namespace {

/// What is collected, as the counter and the flight show it.
struct Treasure {
    const char* icon;
    Color sparkles;
};

constexpr Treasure kGold{"board/golden_tile", Color::Hex(0xFFE27A)};
constexpr Treasure kPearl{"board/pearl", Color::Hex(0xE9C8FF)};

// Numbers run from 0, so a sprite's place in the list equals the number that ends its name: a
// count of 3 loads 0, 1 and 2.
std::vector<Sprite> LoadSeries(const std::string& prefix, int count) {
    std::vector<Sprite> sprites;
    for (int i = 0; i < count; ++i) sprites.push_back(LoadSprite(prefix + std::to_string(i)));
    return sprites;
}

Ref<Object> BuildBreakPieces(Object& parent, const std::string& material) {
    Object& root = parent.AddChild("BreakPieces");
    // All 8 shards burst at once and fly upward within 15 to 165 degrees, until gravity pulls them
    // down. The object destroys itself afterwards, so the caller need not keep track of it.
    root.Add<ParticleSystem>(ParticleEffect{.duration = 0.1f,
                                            .bursts = {{0, 8}},
                                            .shape = EmitterShape::Circle(0.35f),
                                            .sprites = LoadSeries("tiles/" + material + "_shard_", 3),
                                            .lifetime = {0.45f, 0.7f},
                                            .speed = {4, 9},
                                            .direction = {15, 165},
                                            .size = {0.45f, 0.8f},
                                            .rotation = {0, 360},
                                            .gravity = {0, -34},
                                            .spin = {-360, 360},
                                            .sizeOverLife = {{0.6f, 1}, {1, 0}},
                                            .destroyWhenDone = true})
        ->sortingOrder = 2;
    return root;
}

/// `material` begins the names of its sprites.
template <class Coating>
Ref<Coating> BuildCoating(Object& parent, std::string name, const std::string& material) {
    Object& root = parent.AddChild(std::move(name));
    const auto view = root.Add<Coating>();
    // Stages count from 0 to kLastStage, so one picture more than that number is needed.
    view->stages = LoadSeries("tiles/" + material + "_", BlockCoating::kLastStage + 1);
    // The coat lies one above the tile's own face and the coated face one above the coat, so both
    // cover the plain tile.
    view->bgRenderer = WorldPicture(root, "Coat", {}, BlockVisual::kFaceOrder + 1);
    view->bgMask = root.AddChild("Mask").Add<SpriteMask>();
    view->bgMask->alphaCutoff = 0.3f;
    view->faceRenderer = WorldPicture(root, "Face", {}, BlockVisual::kFaceOrder + 2);
    view->faceRenderer->maskInteraction = MaskInteraction::VisibleInsideMask;
    view->breakFxPoints = {{0.6f, 0.55f}, {-0.6f, -0.65f}, {0.15f, 0.35f}, {0, 0}};
    // The material is captured by copy, because the function can run long after the string passed
    // in here is gone.
    view->breakPiecesFx = [material](Object& at) { return BuildBreakPieces(at, material); };
    return view;
}

Ref<Gameplay_GoldenTilePanel> BuildCounter(Object& parent, Treasure treasure) {
    // A level can have both counters, one under the other.
    const auto row = static_cast<float>(parent.GetAllInChildren<Gameplay_GoldenTilePanel>().size());
    Object& root = kit::ScreenCanvas(parent, "CollectCounter", {SortingLayer::UI, 1});
    // The rows above must be counted before this panel is added, or the first counter would count
    // itself and start one row down.
    const auto view = root.Add<Gameplay_GoldenTilePanel>();
    view->canvas = root.Get<Canvas>();
    view->showTD = TweenDataFloat(1, 0.35f, Ease::OutBack);
    view->hideTD = TweenDataFloat(0, 0.2f, Ease::InBack);

    // Row 0 sits at 100 and row 1 at 204; with plates 72 high that leaves a gap of 32.
    Object& plate =
        kit::Picture(root, "Plate", "board/plate", AtTopLeft(152, 100 + 104 * row).Sized(186, 72))->object();
    view->content = plate;
    // Scale 0 keeps the plate unseen until the panel's Show scales it to 1.
    plate.SetLocalScale(0);
    view->amountText = kit::Label(plate, "Amount", TextStyle::Number, At(19, 2).Sized(112, 62));
    // The holder between plate and icon is what SetGoldenCount bounces; with the icon straight on
    // the plate, the whole plate would jump.
    view->goldenTileIcon = kit::Picture(plate.AddChild("Holder", AtLeft(4, 2)), "Icon", treasure.icon)->object();
    view->goldenTileIcon->SetLocalScale(0.68f);
    return view;
}

Ref<Gameplay_GoldenTileCollectFx> BuildCollectFx(Object& parent, Treasure treasure) {
    constexpr int kOrder = 5;
    Object& root = parent.AddChild("CollectFlight");
    const auto view = root.Add<Gameplay_GoldenTileCollectFx>();
    // The end point is left empty, as Go fills in the target. The 0.12 delay and the 0.6 move add
    // up to 0.72 seconds, the same length as the trail and the picture's scaling below, so a
    // change to one needs the others changed too.
    view->moveTD = TweenDataVector3({}, 0.6f, Ease::InBack).Overshooting(0.8f).Delayed(0.12f);

    // World space leaves the sparkles where they were shed, so they form a trail. The second
    // burst, at 0.71, comes just before the landing.
    const auto trail = root.AddChild("Trail").Add<ParticleSystem>(ParticleEffect{.duration = 0.72f,
                                                                                 .bursts = {{0, 8}, {0.71f, 12}},
                                                                                 .rateOverDistance = 2.5f,
                                                                                 .shape = EmitterShape::Circle(0.5f),
                                                                                 .space = ParticleSpace::World,
                                                                                 .sprites = {LoadSprite("fx/sparkle")},
                                                                                 .colors = {kWhite, treasure.sparkles},
                                                                                 .lifetime = {0.3f, 0.55f},
                                                                                 .speed = {0.5f, 4},
                                                                                 .size = {0.5f, 1.1f},
                                                                                 .spin = {-180, 180},
                                                                                 .sizeOverLife = {{0.2f, 1}, {1, 0}}});
    trail->SetSorting(SortingLayer::UI, kOrder);
    view->particles = trail->object();

    // Drawn one order above its trail, and both above the counter, whose canvas has order 1 on the
    // same layer.
    const auto picture = WorldPicture(root, "Picture", treasure.icon, kOrder + 1);
    picture->sortingLayer = SortingLayer::UI;
    // Swells to 1.7 in 0.22 seconds and is back at 1 after 0.5 more. These scales multiply the
    // root's, which Collect sets to the icon's scale, so the picture lands at icon size.
    Sequence(view)
        .Append(Tweens::Scale(picture->object(), 1.7f, 0.22f).SetEase(Ease::OutBack))
        .Append(Tweens::Scale(picture->object(), 1, 0.5f).SetEase(Ease::InQuad));
    return view;
}

Ref<BlockVisual_GoldenExtension> BuildShell(Object& parent) {
    const auto view = BuildCoating<BlockVisual_GoldenExtension>(parent, "Shell", "shell");
    // SetGolden picks from this list by tileIndex, so the table must follow the order of the
    // faces.
    view->tilesGolden = SpriteArraySO::Get("golden_tiles").data;
    view->goldenTileCollectFx = [](Object& at) { return BuildCollectFx(at, kGold); };
    return view;
}

Ref<BlockVisual_PearlExtension> BuildPearlMarker(Object& parent) {
    // No picture is added, because the tile's own face already shows the pearl.
    const auto view = parent.AddChild("Pearl").Add<BlockVisual_PearlExtension>();
    view->pearlCollectFx = [](Object& at) { return BuildCollectFx(at, kPearl); };
    return view;
}

Ref<BlockVisual_FrozenExtension> BuildIce(Object& parent) {
    const auto view = BuildCoating<BlockVisual_FrozenExtension>(parent, "Ice", "ice");
    view->faceRenderer->SetAlpha(0.6f);
    return view;
}

}  // namespace

Ref<Gameplay_GoldenTileManager> BuildGoldenTileManager(Object& parent) {
    const auto manager = parent.AddChild("GoldenTiles").Add<Gameplay_GoldenTileManager>();
    manager->blockGoldenExtensionPrefab = BuildShell;
    manager->goldenTilePanelPrefab = [](Object& at) { return BuildCounter(at, kGold); };
    manager->goldenDecreaseAudios = {LoadClip("board/shell_crack_0"), LoadClip("board/shell_crack_1")};
    return manager;
}

Ref<Gameplay_PearlTileManager> BuildPearlTileManager(Object& parent) {
    const auto manager = parent.AddChild("PearlTiles").Add<Gameplay_PearlTileManager>();
    manager->pearlExtensionPrefab = BuildPearlMarker;
    manager->pearlTilePanelPrefab = [](Object& at) { return BuildCounter(at, kPearl); };
    return manager;
}

Ref<Gameplay_FrozenTileManager> BuildFrozenTileManager(Object& parent) {
    const auto manager = parent.AddChild("FrozenTiles").Add<Gameplay_FrozenTileManager>();
    // Ice is not collected, so unlike the two managers above this one gets no counter and no
    // flight.
    manager->blockFrozenExtensionPrefab = BuildIce;
    manager->frozenDecreaseAudios = {LoadClip("board/ice_crack_0"), LoadClip("board/ice_crack_1")};
    return manager;
}

}  // namespace kio
