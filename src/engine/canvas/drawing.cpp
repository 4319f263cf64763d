/*
 * Turns the scene into draw lists and hands them to the renderer, for the screen, for a bitmap or
 * for a baked texture. A frame or capture goes through `BuildFor`, which collects the order,
 * paints it and records statistics. `Bake` collects one object alone, converts the list to its
 * frame's units and leaves the statistics untouched.
 */
#include "engine/canvas/drawing.h"

#include <algorithm>
#include <chrono>

#include "engine/base/immortal.h"
#include "engine/canvas/camera.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/drawable.h"
#include "engine/canvas/painter.h"
#include "engine/canvas/screen.h"
#include "engine/object/object.h"
#include "engine/render/renderer.h"
#include "engine/render/texture_loader.h"

namespace kio {
namespace {

using Clock = std::chrono::steady_clock;

DrawStats stats;
std::function<void()> graphicsMaker;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

const DrawList& BuildFor(const Camera* camera) {
    const Clock::time_point start = Clock::now();
    const Rect screen = Screen::viewport();
    const Vec2 canvas = Canvas::kReferenceSize;
    // Set before painting, from the tighter of the two ratios: a 540 x 1200 viewport gives
    // min(0.5, 0.625) = 0.5.
    TextureLoader::SetScreenScale(std::min(screen.width / canvas.x, screen.height / canvas.y));
    const std::uint64_t builtBefore = Drawable::meshesBuilt();
    DrawOrder& order = Immortal<DrawOrder>();
    order.Collect(camera);
    const DrawList& list = Immortal<Painter>().Paint(order, camera ? camera->view() : Camera::MainView(),
                                                     camera ? camera->backgroundColor : kBlack);
    stats = {.drawCalls = static_cast<int>(list.calls.size()),
             .vertices = static_cast<int>(list.vertices.size()),
             .meshesRebuilt = static_cast<int>(Drawable::meshesBuilt() - builtBefore),
             .buildMs = MillisecondsSince(start)};
    return list;
}

Bitmap ToBitmap(const DrawList& list) {
    // Runs before the renderer is used, if one was set; `DrawFrame` does not call it.
    if (graphicsMaker) graphicsMaker();
    return Renderer::DrawToBitmap(list, Screen::width(), Screen::height());
}

}  // namespace

const DrawList& BuildDrawList() { return BuildFor(Camera::main().get()); }

void DrawFrame() {
    const DrawList& list = BuildDrawList();
    const Clock::time_point start = Clock::now();
    Renderer::Draw(list, Screen::viewport());
    // Written after the build, which replaces the whole of `stats`.
    stats.submitMs = MillisecondsSince(start);
}

const DrawStats& LastDrawStats() { return stats; }

Bitmap Capture() { return ToBitmap(BuildDrawList()); }
Bitmap Capture(const Camera& camera) { return ToBitmap(BuildFor(&camera)); }

TexturePtr Bake(Object& content, const Object& frame, int width, int height) {
    DrawOrder& order = Immortal<DrawOrder>();
    order.CollectAlone(content);
    // Painted in the world, which leaves out what lies beyond the frame, and then put into the frame's own units.
    DrawList list = Immortal<Painter>().Paint(order, frame.worldRect(), kClear);
    // Working in the frame's own units takes its position, turn and scale out of the picture.
    const Affine toFrame = frame.worldMatrix().Inverse();
    for (Vertex& vertex : list.vertices) vertex.position = toFrame.Point(vertex.position);
    // Densities are divided by this because they are per area: at 100 frame units to the world
    // unit it is 10000, so 40000 per square world unit becomes 4 per square frame unit.
    const float areaScale = toFrame.xAxis.Length() * toFrame.yAxis.Length();
    for (DrawCall& call : list.calls) {
        if (call.state.clip) call.state.clip = toFrame.Bounds(*call.state.clip);
        for (TexelDensity& density : call.densities) {
            density = {density.least / areaScale, density.most / areaScale};
        }
    }
    // The vertices are now in frame units, so the view must be the frame's local rectangle instead
    // of the world one used for painting.
    list.view = frame.rect();
    if (graphicsMaker) graphicsMaker();
    return Renderer::Bake(list, width, height);
}

void SetGraphicsMaker(std::function<void()> make) { graphicsMaker = std::move(make); }

}  // namespace kio
