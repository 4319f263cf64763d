#pragma once

#include <functional>

#include "engine/graphics/texture.h"
#include "engine/render/draw_list.h"

namespace kio {

class Camera;
class Object;

struct DrawStats {
    int drawCalls = 0;
    int vertices = 0;
    int meshesRebuilt = 0;
    /// Our own work: ordering, meshes and batching.
    double buildMs = 0;
    /// Handing the list to the graphics device, which may go on working after that.
    double submitMs = 0;
};

/// What the screen shows now. Needs no window. Valid until the scene changes or the next list is built.
const DrawList& BuildDrawList();

/// Builds the list and draws it into the window.
void DrawFrame();

/// Of the latest `BuildDrawList`, `DrawFrame` or `Capture`.
const DrawStats& LastDrawStats();

/// A picture of the screen's size: what the screen shows, or what an offscreen camera does. Needs the graphics context.
Bitmap Capture();
Bitmap Capture(const Camera& camera);

/// A picture of `content` alone, of `width` x `height` pixels, that `frame`'s rectangle fills upright, however it is
/// turned or scaled, kept on the device: see `Renderer::Bake`, which it answers. `content` lies within `frame`, or is
/// `frame`.
TexturePtr Bake(Object& content, const Object& frame, int width, int height);

/// For a host that makes the graphics context only once something is drawn: `Capture` calls this first. Empty to stop.
void SetGraphicsMaker(std::function<void()> make);

}  // namespace kio
