/*
 * Builds the prebooster manager and, through its effects prefab, the objects, timings and sounds
 * of the three shows: plus-one, yin-yang and tornado. Small helpers supply what they share, such
 * as an inactive root, a dark sheet and bursts of stars. The shows themselves play what is set up
 * here, so lengths that must match are often held in one constant.
 */
#include <string>

#include "core/designer/sprite_tables.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "gameplay/board/root/gameplay_services.h"
#include "gameplay/board/tiles/block_visual.h"
#include "gameplay/board/tiles/world_picture.h"
#include "gameplay/preboosters/plus_one.h"
#include "gameplay/preboosters/preboosters_manager.h"
#include "gameplay/preboosters/show_order.h"
#include "gameplay/preboosters/tornado.h"
#include "gameplay/preboosters/yin_yang.h"

namespace kio {
namespace {

// Shared by the sheet over the board and the shade on the tornado's tiles, so that both are
// equally dark when the tiles' shade begins to fade.
constexpr float kDarkness = 0.66f;
constexpr Color kGold = Color::Hex(0xFFE27A);

/// Inactive until its show begins.
template <class Show>
Ref<Show> AddShow(Object& parent, std::string name) {
    Object& root = parent.AddChild(std::move(name));
    root.SetActive(false);
    return root.Add<Show>();
}

/// The fades and the sheet of a show that darkens the board.
template <class Show>
void AddDarkness(Show& show) {
    show.darkness = WorldPicture(show.object(), "Darkness", "ui/white", ShowOrder::kDarkness);
    show.darkness->SetSize({400, 400});
    // Fully transparent at first; the show tween brings it up to `kDarkness`.
    show.darkness->SetColor(Color::Hex(0x141C33).WithAlpha(0));
    show.darknessShowTD = TweenDataFloat(kDarkness, 0.35f);
    show.darknessHideTD = TweenDataFloat(0, 0.45f, Ease::InQuad);
}

/// Stars that fly apart when it is played.
Ref<ParticleSystem> AddSparkles(Object& parent, int count, float speed, float size) {
    // `count` is a single burst at the start, and `speed` and `size` are upper limits, with half
    // of each as the lower. A speed of 9 gives stars between 4.5 and 9. They keep their size for
    // 40% of their life and then shrink to nothing. Nothing plays by itself on activation.
    const auto sparkles =
        parent.AddChild("Sparkles")
            .Add<ParticleSystem>(ParticleEffect{.duration = 0.1f,
                                                .playOnEnable = false,
                                                .bursts = {{0, count}},
                                                .shape = EmitterShape::Circle(0.6f),
                                                .sprites = {LoadSprite("fx/sparkle"), LoadSprite("fx/star")},
                                                .colors = {kWhite, kGold},
                                                .lifetime = {0.4f, 0.8f},
                                                .speed = {speed / 2, speed},
                                                .size = {size / 2, size},
                                                .drag = 4,
                                                .spin = {-200, 200},
                                                .sizeOverLife = {{0.4f, 1}, {1, 0}}});
    // A default above the tiles; the plus-one show lowers it for its trail and for the icon's
    // burst.
    sparkles->sortingOrder = ShowOrder::kAboveTiles + 2;
    return sparkles;
}

Ref<PreboosterYinYangFx> BuildYinYangFx(Object& parent) {
    const auto view = AddShow<PreboosterYinYangFx>(parent, "YinYangTurn");
    Object& root = view->object();
    WorldPicture(root, "Swirl", "board/yin_yang_swirl", ShowOrder::kAboveTiles);
    // Has no picture yet; the sprite must be set before the icon can show.
    view->icon = WorldPicture(root, "Icon", {}, ShowOrder::kAboveTiles + 1);
    view->spriteNormal = CustomTileSprites::Get().yinYangTileSprite;
    for (const char* take : {"0", "1", "2"}) {
        view->appearAudios.push_back(LoadClip(std::string("board/yin_yang_turn_") + take));
    }
    view->animator = root.Add<Animator>();
    // The names must match the children added above. Within 0.65 seconds the swirl makes one and a
    // half turns and fades out, while the icon grows to 1.45 and settles at 1. The stars burst at
    // 0.3. `AnimEnded` is called with the last keys, so a change to the length must move that call
    // as well.
    view->animator->Add("Turn")
        .Animate("Swirl", Channel::Scale, {{0, 0.3f}, {0.3f, 0.8f}, {0.65f, 0.95f}})
        .Animate("Swirl", Channel::Rotation, Curve::Linear({{0, 0}, {0.65f, 540}}))
        .Animate("Swirl", Channel::Alpha, {{0, 0}, {0.12f, 1}, {0.4f, 1}, {0.62f, 0}})
        .Animate("Icon", Channel::Scale, {{0.12f, 0}, {0.4f, 1.45f}, {0.65f, 1}})
        .Animate("Icon", Channel::Rotation, {{0.1f, -400}, {0.65f, 0}})
        .Drive(view, &PreboosterYinYangFx::SetTileColor, {{0.1f, 1}, {0.3f, 0}})
        .Call(0.3f, AddSparkles(root, 8, 9, 0.8f), &ParticleSystem::Play)
        .Call(0.65f, view, &PreboosterYinYangFx::AnimEnded);
    return view;
}

/// The funnel, standing on its object's pivot, with dust at its foot and leaves in its wind.
void DrawFunnel(Object& tornado) {
    constexpr int kFrames = 4;
    constexpr float kFramesPerSecond = 12;
    const auto funnel = WorldPicture(tornado, "Funnel", "board/tornado_0", ShowOrder::kBehindTiles + 1);
    // The funnel is captured by value because the animator calls this long after `DrawFunnel` has
    // returned.
    const auto showFrame = [funnel](float frame) {
        // The frame is cut to a whole number: 2.7 shows picture 2. At the very end of the curve it
        // is 4, which the remainder turns into 0, since the pictures run from 0 to 3.
        funnel->SetSprite(LoadSprite("board/tornado_" + std::to_string(static_cast<int>(frame) % kFrames)));
    };
    Animator& animator = *tornado.Add<Animator>();
    // One round takes 4 / 12, or a third of a second. The curve is linear, so each picture stays
    // up equally long.
    animator.Add("Spin")
        .Drive(funnel, showFrame, Curve::Linear({{0, 0}, {kFrames / kFramesPerSecond, kFrames}}))
        .Loop();

    // Drawn one step behind the funnel, while the leaves below go above the tiles, which puts the
    // funnel between the two. The directions run from -10 to 190 degrees, a fan slightly wider
    // than the upper half circle.
    tornado.AddChild("Dust")
        .Add<ParticleSystem>(ParticleEffect{.looping = true,
                                            .rateOverTime = 22,
                                            .shape = EmitterShape::Box(0.8f, 0.2f),
                                            .sprites = {LoadSprite("fx/puff")},
                                            .colors = {Color::Hex(0xDCEBFF).WithAlpha(0.7f)},
                                            .lifetime = {0.4f, 0.7f},
                                            .speed = {1, 3},
                                            .direction = {-10, 190},
                                            .size = {0.6f, 1.2f},
                                            .rotation = {0, 360},
                                            .colorOverLife = Gradient::Fade(0.15f, 0.3f)})
        ->sortingOrder = ShowOrder::kBehindTiles;
    tornado.AddChild("Leaves", At(0, 1.5f))
        .Add<ParticleSystem>(ParticleEffect{.looping = true,
                                            .rateOverTime = 12,
                                            .shape = EmitterShape::Box(1.5f, 2),
                                            .sprites = {LoadSprite("fx/leaf"), LoadSprite("fx/petal")},
                                            .lifetime = {0.9f, 1.4f},
                                            .speed = {3, 5},
                                            .direction = {60, 120},
                                            .size = {0.3f, 0.5f},
                                            .spin = {-500, 500},
                                            .sway = {1, 2.2f},
                                            .swayFrequency = 1.6f,
                                            .colorOverLife = Gradient::Fade(0.1f, 0.7f)})
        ->sortingOrder = ShowOrder::kAboveTiles;
}

// The references that the three builders return are not needed here, since the shows live on as
// children of this root.
Ref<Object> BuildEffects(Object& parent) {
    Object& root = parent.AddChild("Effects");
    BuildPlusOne(root);
    BuildYinYang(root);
    BuildTornado(root);
    return root;
}

}  // namespace

Ref<Gameplay_PreboosterPlusOneManager> BuildPlusOne(Object& parent) {
    // The move's sound has its landing this far in.
    constexpr float kDropSeconds = 0.4f;
    const auto view = AddShow<Gameplay_PreboosterPlusOneManager>(parent, "PlusOne");
    // Grows from nothing to 2, swinging past it on the way. The explicit start also brings back an
    // icon that an earlier show left at scale 0.
    view->iconAppearTD = TweenDataFloat(2, 0.4f, Ease::OutBack).StartingAt(0).Overshooting(2.4f);
    // The end value 0 is never used: `Use` puts in the tray's height. The drop, the shrinking and
    // the whitening share one length, so they finish together as the sound lands.
    view->iconMoveTD = TweenDataFloat(0, kDropSeconds, Ease::InBack);
    view->iconScaleTD = TweenDataFloat(0.8f, kDropSeconds, Ease::InQuad);
    view->iconWhiteTD = TweenDataFloat(1, kDropSeconds, Ease::InCubic);
    view->boardWhiteTD = TweenDataFloat(0, 0.5f, Ease::InQuad).StartingAt(1);
    // Two units of width for each slot: 14 for seven, 16 for eight. The easing carries the tray a
    // little beyond 16 before it settles.
    view->enlargeBoardTD = TweenDataFloat(16, 0.5f, Ease::OutBack).StartingAt(14);
    view->iconAppearAudio = LoadClip("board/plus_one_appear");
    view->iconMoveAudio = LoadClip("board/plus_one_move");

    Object& root = view->object();
    view->icon = WorldPicture(root, "Icon", "board/plus_one", ShowOrder::kAboveTiles)->object();
    view->iconWhite = WorldPicture(*view->icon, "White", "board/plus_one_white", ShowOrder::kAboveTiles + 1);
    WorldPicture(*view->icon, "Glow", "ui/glow", ShowOrder::kBehindTiles)->SetSize({7, 7});
    // No burst here: the count is 0 and the lines below make it a trail instead. It emits by
    // distance, 5 stars per unit, so an icon at rest sheds none, and in world space, so the stars
    // stay behind rather than travel with the icon.
    view->iconFx = AddSparkles(*view->icon, 0, 2, 0.9f);
    view->iconFx->effect.looping = true;
    view->iconFx->effect.rateOverDistance = 5;
    view->iconFx->effect.space = ParticleSpace::World;
    view->iconFx->sortingOrder = ShowOrder::kTiles;
    view->iconAppearPS = AddSparkles(root, 26, 30, 1.6f);
    view->iconAppearPS->sortingOrder = ShowOrder::kTiles;

    view->boardWhite = WorldPicture(root, "TrayFlash", "tiles/tray_white", ShowOrder::kBehindTiles);
    // Invisible until the icon lands, when its fade starts from 1.
    view->boardWhite->SetAlpha(0);
    // A child of the flash, which `Use` moves to the tray, so the burst follows it there. Its box
    // is 14 wide, the width of the tray before it grows.
    view->iconSnapPS = AddSparkles(view->boardWhite->object(), 36, 12, 1.2f);
    view->iconSnapPS->effect.shape = EmitterShape::Box(14, 1.5f);
    return view;
}

Ref<Gameplay_PreboosterYinYangManager> BuildYinYang(Object& parent) {
    const auto view = AddShow<Gameplay_PreboosterYinYangManager>(parent, "YinYang");
    AddDarkness(*view);
    // Growing and moving out both take 0.45 seconds, and shrinking and moving back both take 0.4.
    // Change them in pairs to keep each tile's size and path together.
    view->blockScaleUpTD = TweenDataFloat(1.15f, 0.45f, Ease::OutBack);
    view->blockScaleDownTD = TweenDataFloat(1, 0.4f, Ease::InQuad);
    view->blockMoveTD = TweenDataFloat(0, 0.45f, Ease::OutCubic);
    view->blockMoveBackTD = TweenDataFloat(0, 0.4f, Ease::InOutCubic);
    view->blockShineTD = TweenDataFloat(0, 0.4f).StartingAt(0.85f);
    view->waitAfterBlockMove = 0.2f;
    view->waitAfterFx = 0.3f;
    view->blockSize = {2.35f, 2.5f};
    view->randomPosChangeMax = 11;
    // The function itself serves as the prefab, so nothing of the turn is built until an instance
    // is asked for.
    view->fxPrefab = BuildYinYangFx;
    view->shinePrefab = [](Object& tile) {
        // One step above the tile's shade, so that the shine is not dimmed by it.
        return WorldPicture(tile, "Shine", "tiles/shine", BlockVisual::kShadeOrder + 1);
    };
    view->appearAudio = LoadClip("board/yin_yang_appear");
    view->disappearAudio = LoadClip("board/yin_yang_disappear");
    return view;
}

Ref<Gameplay_PreboosterTornadoManager> BuildTornado(Object& parent) {
    constexpr float kPullSeconds = 1.1f;
    const auto view = AddShow<Gameplay_PreboosterTornadoManager>(parent, "Tornado");
    AddDarkness(*view);
    view->tornadoShowTD = TweenDataFloat(1.45f, 0.45f, Ease::OutBack).StartingAt(0);
    view->tornadoHideTD = TweenDataFloat(0, 0.4f, Ease::InBack);
    // Distance, rotation and scale share `kPullSeconds`, so a tile has shrunk to nothing just as
    // its pull ends.
    view->blockDistChangeTD = TweenDataFloat(1, kPullSeconds, Ease::InOutSine);
    view->blockRotateTD = TweenDataFloat(1.5f, kPullSeconds, Ease::InQuad);
    view->blockScaleTD = TweenDataFloat(0, kPullSeconds, Ease::InBack);
    view->blockDarknessRemoveTD = TweenDataFloat(0, 0.2f).StartingAt(kDarkness);
    view->blockDarknessPrefab = [](Object& tile) {
        return WorldPicture(tile, "Darkness", "tiles/shade", BlockVisual::kShadeOrder + 1);
    };
    view->appearAudioStage1 = LoadClip("board/tornado_0");
    view->appearAudioStage2 = LoadClip("board/tornado_1");

    // Nested so that the motions do not disturb one another: the outer object carries the
    // circling, the inner one holds the funnel and can be scaled by itself. The tip belongs to the
    // inner one and therefore follows both.
    Object& wanderer = view->object().AddChild("Wanderer", At(0, -2));
    const auto circling = wanderer.Add<PreboosterTornadoFx>();
    circling->circleSize = 0.6f;
    circling->rotateSpeed = 220;
    view->tornado = wanderer.AddChild("Tornado");
    view->tornadoTip = view->tornado->AddChild("Tip", At(0, 0.6f));
    DrawFunnel(*view->tornado);
    return view;
}

Ref<Gameplay_PreboostersManager> BuildPreboostersManager(Object& parent) {
    const auto manager = parent.AddChild("Preboosters").Add<Gameplay_PreboostersManager>();
    // Stores the builder without running it, so the three shows do not exist until the manager
    // instantiates its prefab.
    manager->effectsPrefab = BuildEffects;
    // Registers the manager as well as returning it. `StagedExecutor` reads this pointer without a
    // check for the tray size and before each stage, so this must run before a mode starts.
    return GameplayServices::preboostersManager = manager;
}

}  // namespace kio
