/*
 * Renders the SVG text of a drawing into a bitmap with librsvg and cairo. Rasterize loads the SVG
 * once and then draws the full canvas, the canvas cut to its ink, or the ink resized to a given
 * length. InkBounds finds the ink in a trial render, and the final Render draws from the vector
 * source again, so resizing does not blur.
 */
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "bake/art/drawing.h"
#include "bake/support.h"

namespace kio::bake {
namespace {

constexpr int kMaxSide = 4096;
/// Trimming finds the ink in a picture up to this many times smaller, and then draws only that part in full.
constexpr float kProbeStep = 4;

/// Draws the `window` of the picture that would be `whole` pixels large. Rectangles here have y running down.
Bitmap Render(RsvgHandle* svg, Vec2 whole, Rect window) {
    const int width = std::ceil(window.width), height = std::ceil(window.height);
    Bitmap bitmap{width, height, 4, std::vector<std::uint8_t>(4ul * width * height)};
    // Cairo draws straight into the memory of the bitmap, so the surface has to be gone before the
    // pixels are read.
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(bitmap.pixels.data(), CAIRO_FORMAT_ARGB32, width, height, 4 * width);
    cairo_t* canvas = cairo_create(surface);
    cairo_translate(canvas, -window.x, -window.y);
    const RsvgRectangle viewport{0, 0, whole.x, whole.y};
    g_autoptr(GError) error = nullptr;
    const bool drawn = rsvg_handle_render_document(svg, canvas, &viewport, &error);
    cairo_destroy(canvas);
    cairo_surface_destroy(surface);
    if (!drawn) Reject("{}", error->message);

    // Cairo stores a pixel as one native word, which puts blue first in memory on little-endian
    // machines.
    for (std::size_t i = 0; i < bitmap.pixels.size(); i += 4) std::swap(bitmap.pixels[i], bitmap.pixels[i + 2]);
    return bitmap;
}

Rect InkBounds(RsvgHandle* svg, Vec2 whole, float scale) {
    // A picture that is small already would lose thin shapes altogether.
    const float step = std::clamp(std::floor(kProbeStep * scale), 1.f, kProbeStep);
    const Bitmap probe = Render(svg, whole / step, Rect::FromCorners({}, whole / step));
    int left = probe.width, top = probe.height, right = 0, bottom = 0;
    for (int y = 0; y < probe.height; ++y) {
        for (int x = 0; x < probe.width; ++x) {
            if (probe.pixels[4 * (y * probe.width + x) + 3] == 0) continue;
            left = std::min(left, x), right = std::max(right, x + 1);
            top = std::min(top, y), bottom = std::max(bottom, y + 1);
        }
    }
    if (right == 0) Reject("nothing is drawn");
    // One probe pixel is added on each side. With a step of 4, ink in columns 10 to 19 gives 36 to
    // 84.
    return Rect::FromCorners(Vec2(left - 1, top - 1) * step, Vec2(right + 1, bottom + 1) * step)
        .Intersection(Rect::FromCorners({}, whole));
}

}  // namespace

Picture Rasterize(Drawing drawing) {
    g_autoptr(GError) error = nullptr;
    const std::unique_ptr<RsvgHandle, void (*)(gpointer)> svg(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(drawing.svg.data()), drawing.svg.size(), &error),
        g_object_unref);
    if (!svg) Reject("{}", error->message);

    const Vec2 whole{std::ceil(drawing.size.x * drawing.scale), std::ceil(drawing.size.y * drawing.scale)};
    if (std::max(whole.x, whole.y) > kMaxSide) Reject("it is more than {} pixels across", kMaxSide);
    if (drawing.fit > 0) {
        const Rect ink = InkBounds(svg.get(), whole, drawing.scale);
        // With ink of 200 by 100 pixels, a scale of 2 and a fit of 50, the zoom is 0.5, and the
        // size becomes 50 by 25 units in 100 by 50 pixels.
        const float zoom = drawing.fit * drawing.scale / std::max(ink.width, ink.height);
        drawing.size = ink.size() * zoom / drawing.scale;
        // Rounded because Render takes the ceiling, which would turn a tiny excess into a further
        // pixel.
        const Rect zoomed{ink.x * zoom, ink.y * zoom, std::round(ink.width * zoom), std::round(ink.height * zoom)};
        return {std::move(drawing), Render(svg.get(), whole * zoom, zoomed)};
    }

    Rect window = Rect::FromCorners({}, whole);
    if (drawing.trims) {
        window = InkBounds(svg.get(), whole, drawing.scale);
        // The pivot counts y from the bottom, but the window from the top. On a canvas 100 high, a
        // pivot of 0.5 and a window from 10 to 50 give a new pivot of 0.
        const Vec2 pivot = drawing.pivot * whole - Vec2{window.x, whole.y - window.yMax()};
        drawing.pivot = {pivot.x / window.width, pivot.y / window.height};
        drawing.size = drawing.size * Vec2{window.width / whole.x, window.height / whole.y};
    }
    return {std::move(drawing), Render(svg.get(), whole, window)};
}

}  // namespace kio::bake
