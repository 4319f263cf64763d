/*
 * Draws a nine-sliced sprite of which only the filled part is visible, and tests touches against
 * the same picture. `Columns` and `Rows` slice the whole rectangle whatever the fill, and
 * `FilledRect` cuts it at the front. `PopulateMesh` draws the overlap of each slice with that cut,
 * while `IsHit` goes the other way, from a point through the slices to the alpha of the bitmap.
 * Both must use the same lines, or touches would not match what is seen.
 */
#include "ui/images/sliced_filled_image.h"

#include <algorithm>
#include <cmath>

#include "core/log/jvx_debug.h"
#include "engine/base/log.h"
#include "engine/graphics/slice_lines.h"
#include "engine/object/object.h"

namespace kio {
namespace {

// Below this shown part of the length, no mesh is built at all.
constexpr float kThinnestFill = 0.001f;

/// The line of the sprite that is drawn at `position`.
float FractionAt(const SliceLines& lines, float position, int slice) {
    return Lerp(lines.fraction[slice], lines.fraction[slice + 1],
                InverseLerp(lines.position[slice], lines.position[slice + 1], position));
}

float FractionAt(const SliceLines& lines, float position) {
    // The two comparisons add up to the slice: 0 before the first inner line, 1 between the inner
    // lines, 2 after the second.
    return FractionAt(lines, position, (position > lines.position[1]) + (position > lines.position[2]));
}

float BilinearAlpha(const Bitmap& bitmap, Vec2 uv) {
    const auto alphaAt = [&](float x, float y) {
        const int column = std::clamp(static_cast<int>(x), 0, bitmap.width - 1);
        const int row = std::clamp(static_cast<int>(y), 0, bitmap.height - 1);
        // This reads the last channel of the pixel: with 4 channels, column 2 of row 0 is at (2 +
        // 1) * 4 - 1 = 11.
        return bitmap.pixels[(row * bitmap.width + column + 1) * bitmap.channels - 1] / 255.f;
    };
    // Pixel centres lie at halves, hence the shift. In a width of 4, a `uv.x` of 0.5 gives 1.5, an
    // equal blend of columns 1 and 2. At the edges a neighbour can fall outside the bitmap, which
    // `alphaAt` clamps.
    const Vec2 point{uv.x * bitmap.width - 0.5f, uv.y * bitmap.height - 0.5f};
    const Vec2 corner{std::floor(point.x), std::floor(point.y)};
    const auto alongRow = [&](float y) {
        return Lerp(alphaAt(corner.x, y), alphaAt(corner.x + 1, y), point.x - corner.x);
    };
    return Lerp(alongRow(corner.y), alongRow(corner.y + 1), point.y - corner.y);
}

}  // namespace

Vec2 SlicedFilledImage::preferredSize() const {
    if (!activeSprite()) return {};
    const Insets& border = activeSprite()->border;
    return Vec2{border.left + border.right, border.bottom + border.top} / pixelsPerUnitMultiplier();
}

// Needs an active sprite, as `Rows` does; callers check for one first.
SliceLines SlicedFilledImage::Columns() const {
    const Rect& rect = object().rect();
    const SpriteData& shown = *activeSprite();
    return Slice(rect.x, rect.width, shown.size.x, shown.border.left, shown.border.right,
                 1 / pixelsPerUnitMultiplier());
}

SliceLines SlicedFilledImage::Rows() const {
    const Rect& rect = object().rect();
    const SpriteData& shown = *activeSprite();
    return Slice(rect.y, rect.height, shown.size.y, shown.border.bottom, shown.border.top,
                 1 / pixelsPerUnitMultiplier());
}

Rect SlicedFilledImage::FilledRect() const {
    const Rect& rect = object().rect();
    // The clamp matters because `fillMinMax_` may reach outside 0 to 1. At 0.25, a bar 200 wide
    // that fills to the right hides the 150 on its right.
    const Vec2 hidden = rect.size() * (1 - Clamp01(fillAmountAdjusted()));
    switch (fillDirection_) {
        case FillDirection::Right: return rect.Inset({.right = hidden.x});
        case FillDirection::Left: return rect.Inset({.left = hidden.x});
        case FillDirection::Up: return rect.Inset({.top = hidden.y});
        case FillDirection::Down: return rect.Inset({.bottom = hidden.y});
    }
    return rect;
}

void SlicedFilledImage::PopulateMesh(Mesh& mesh) {
    if (!activeSprite()) return Graphic::PopulateMesh(mesh);
    if (fillAmountAdjusted() < kThinnestFill) return;

    const SpriteData& shown = *activeSprite();
    // A sprite without a border lies wholly in the middle slice, so leaving that out would draw
    // nothing.
    const bool hollow = !fillCenter_ && shown.border != Insets{};
    const SliceLines xs = Columns();
    const SliceLines ys = Rows();
    const Rect filled = FilledRect();
    for (int column = 0; column < 3; ++column) {
        for (int row = 0; row < 3; ++row) {
            const Rect part = filled.Intersection(Rect::FromCorners({xs.position[column], ys.position[row]},
                                                                    {xs.position[column + 1], ys.position[row + 1]}));
            if (part.empty() || (hollow && column == 1 && row == 1)) continue;
            // Coordinates are interpolated within the full slice, so the front cuts the picture
            // instead of squeezing it. If a slice from 20 to 180 shows 0.2 to 0.8, a front at 100
            // ends at 0.5.
            const auto uvAt = [&](Vec2 point) {
                return shown.Uv({FractionAt(xs, point.x, column), FractionAt(ys, point.y, row)});
            };
            mesh.AddQuad(part, uvAt(part.min()), uvAt(part.max()));
        }
    }
}

bool SlicedFilledImage::IsHit(Vec2 worldPoint) const {
    // Alpha is at most 1, so a higher threshold turns every touch away.
    if (!Graphic::IsHit(worldPoint) || alphaHitTestMinimumThreshold > 1) return false;
    if (alphaHitTestMinimumThreshold <= 0 || !texture()) return true;

    // The slices and the filled part are in the object's own space, so the point must be converted
    // first.
    const Vec2 point = object().ToLocal(worldPoint);
    if (!FilledRect().Contains(point)) return false;
    try {
        const auto pixels = texture()->Pixels();
        Check(pixels && !pixels->pixels.empty(), "It has no pixels.");
        const Vec2 uv = activeSprite()->Uv({FractionAt(Columns(), point.x), FractionAt(Rows(), point.y)});
        return BilinearAlpha(*pixels, uv) >= alphaHitTestMinimumThreshold;
    } catch (const std::exception& error) {
        JVXDebug::LogError(
            std::string(
                "Using alphaHitTestMinimumThreshold greater than 0 on Image whose sprite texture cannot be read. ") +
                error.what() + " Also make sure to disable sprite packing for this sprite.",
            object(), true);
        // When the alpha cannot be read, the touch counts, so the filled part still responds as a
        // plain rectangle.
        return true;
    }
}

}  // namespace kio
