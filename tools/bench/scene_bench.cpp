// Our own work in a frame, without the rasteriser: the step, then the draw list.

#include <benchmark/benchmark.h>

#include <string>

#include "engine/canvas/box_collider.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/drawing.h"
#include "engine/canvas/groups.h"
#include "engine/canvas/image.h"
#include "engine/canvas/raycast.h"
#include "engine/canvas/renderers.h"
#include "engine/graphics/bitmap_texture.h"
#include "engine/object/object.h"
#include "engine/runtime/frame.h"
#include "engine/text/text.h"
#include "engine/tween/tweens.h"
#include "scenery.h"

namespace kio::bench {
namespace {

constexpr int kLabels = 100;
const TextLook kOutlined{.outlineWidth = 0.1f, .shadowColor = kBlack};

/// Sprites on a canvas, with the labels spread among them in drawing order.
std::vector<Ref<Object>> BuildSpritesAndLabels(int count) {
    const Sprite sprite = MakeSprite(MakeTexture(DiscBitmap(64)));
    Object& root = SceneRoot().AddChild("Canvas");
    root.Add<Canvas>();
    std::vector<Ref<Object>> sprites;
    for (int i = 0; i < count; ++i) {
        const Vec2 point = Scatter(i, {900, 1700});
        sprites.emplace_back(root.AddChild("Sprite", At(point.x, point.y).Sized(64)));
        sprites.back()->Add<Image>()->SetSprite(sprite);
        // A thousand sprites give a label at every tenth, 100 in all, and 10,000 give one at every
        // hundredth. The count must be at least kLabels, or the divisor would be zero.
        if (i % (count / kLabels) != 0) continue;
        root.AddChild("Label", At(point.x, point.y).Sized(300, 60))
            .Add<Text>("Level " + std::to_string(i), TextFormat{}, kOutlined);
    }
    return sprites;
}

// The scene must be built already. One frame runs before the timing starts, so the loop leaves out
// the first building of the draw list. The counters describe the last frame alone.
void RunFrames(benchmark::State& state) {
    const Action draw = [] { BuildDrawList(); };
    StepFrame(kFrameSeconds, draw);
    for (auto _ : state) StepFrame(kFrameSeconds, draw);
    state.counters["drawCalls"] = LastDrawStats().drawCalls;
    state.counters["meshesRebuilt"] = LastDrawStats().meshesRebuilt;
}

// The benchmark changes nothing between frames, so this is the price of a scene standing still, to
// hold against TweeningSprites at 1000.
void UnchangedCanvas(benchmark::State& state) {
    const SceneScope scope;
    BuildSpritesAndLabels(1000);
    RunFrames(state);
}

void TweeningSprites(benchmark::State& state) {
    const SceneScope scope;
    for (const Ref<Object>& sprite : BuildSpritesAndLabels(static_cast<int>(state.range(0)))) {
        // The loop is endless, so the sprites stay in motion however many frames the harness asks
        // for.
        Tweens::Move(sprite, -sprite->position(), 2).SetLoops(-1, LoopType::Yoyo);
    }
    RunFrames(state);
    // Feeds the linear fit that Complexity asks for at registration.
    state.SetComplexityN(state.range(0));
}

/// Each a sorting group of a body, a face and a shade, at depths that have to be sorted.
void BuildTiles(int count) {
    const Sprite body = MakeSprite(MakeTexture(DiscBitmap(128)));
    const Sprite face = MakeSprite(MakeTexture(DiscBitmap(96)));
    for (int i = 0; i < count; ++i) {
        Object& tile = SceneRoot().AddChild("Tile");
        // 7 shares no factor with 300, so each of 300 tiles gets a depth of its own, out of step
        // with the order of creation: tiles 0, 1 and 43 lie at 0, -0.7 and -0.1.
        tile.SetPosition({Scatter(i, {9, 12}), -0.1f * static_cast<float>(i * 7 % count)});
        tile.Add<SortingGroup>();
        tile.Add<BoxCollider>();
        // The shade reuses the body's sprite.
        for (const Sprite& sprite : {body, face, body}) tile.AddChild("Part").Add<SpriteRenderer>()->SetSprite(sprite);
    }
}

void Board(benchmark::State& state) {
    const SceneScope scope;
    BuildTiles(300);
    RunFrames(state);
}

// No frame is stepped inside the loop, so the raycast alone is timed. Its result is handed to
// DoNotOptimize so that the call cannot be dropped as unused.
void RaycastOnBoard(benchmark::State& state) {
    const SceneScope scope;
    BuildTiles(300);
    for (auto _ : state) benchmark::DoNotOptimize(Raycast({270, 480}));
}

BENCHMARK(UnchangedCanvas)->Unit(benchmark::kMillisecond);
BENCHMARK(TweeningSprites)->Arg(1000)->Arg(3000)->Arg(10000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);
BENCHMARK(Board)->Unit(benchmark::kMillisecond);
BENCHMARK(RaycastOnBoard)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kio::bench
