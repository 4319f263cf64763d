/*
 * Lays drawings out in rows on one picture, each below its name. The drawings are first rasterized
 * as separate jobs, then placed by their real sizes, and the names are collected into an SVG
 * backdrop that is rasterized once the extent is known. The pictures are blended onto that
 * backdrop last.
 */
#include <algorithm>
#include <cmath>

#include "bake/art/atlas.h"

namespace kio::bake {
namespace {

constexpr float kSheetWidth = 1800;
constexpr float kGap = 12;
constexpr float kLabelHeight = 20;
constexpr float kMinCellWidth = 120;

// Cuts the source off at the right and bottom edges of the sheet; `left` and `top` must not be
// negative.
void DrawOver(const Bitmap& source, int left, int top, Bitmap& sheet) {
    for (int y = 0; y < std::min(source.height, sheet.height - top); ++y) {
        for (int x = 0; x < std::min(source.width, sheet.width - left); ++x) {
            const std::uint8_t* from = &source.pixels[4 * (y * source.width + x)];
            std::uint8_t* to = &sheet.pixels[4 * ((top + y) * sheet.width + left + x)];
            // Source colors are already multiplied by their alpha, so they are added as they are:
            // 100 at alpha 128 over 200 gives 100 + 99 = 199.
            for (int i = 0; i < 3; ++i) to[i] = std::min(255, from[i] + to[i] * (255 - from[3]) / 255);
        }
    }
}

}  // namespace

Bitmap ContactSheet(const std::vector<Drawing>& drawings) {
    if (drawings.empty()) Reject("there is no such sprite");
    // Aims at a square grid: 10 drawings make 4 columns, so the longest side is 1800 / 4 - 24 =
    // 426.
    const float longestSide = kSheetWidth / std::ceil(std::sqrt(drawings.size())) - 2 * kGap;

    std::vector<Bitmap> bitmaps(drawings.size());
    std::vector<std::function<void()>> jobs;
    for (std::size_t i = 0; i < drawings.size(); ++i) {
        // Takes `i` by value, as the job runs after the loop has moved on. Each job writes to its
        // own element of a vector that is already full size.
        jobs.push_back([&, i] {
            Drawing drawing = drawings[i];
            // Replaces the drawing's own scale, shrinking large drawings but not enlarging small
            // ones.
            drawing.scale = std::min(1.f, longestSide / std::max(drawing.size.x, drawing.size.y));
            bitmaps[i] = Within(drawing.name, [&] { return Rasterize(drawing).bitmap; });
        });
    }
    RunAll(jobs);

    std::vector<Vec2> corners;
    std::string labels;
    Vec2 pen{kGap, kGap}, extent;
    for (std::size_t i = 0; i < drawings.size(); ++i) {
        const Vec2 cell{std::max<float>(bitmaps[i].width, kMinCellWidth) + kGap,
                        bitmaps[i].height + kLabelHeight + kGap};
        // The new row starts at the lowest bottom so far, which clears the tallest cell of the row
        // above.
        if (pen.x + cell.x > kSheetWidth) pen = {kGap, extent.y};
        labels += fmt::format("<text x='{}' y='{}'>{}</text>", pen.x, pen.y + 13, drawings[i].name);
        corners.push_back(pen + Vec2{0, kLabelHeight});
        pen.x += cell.x;
        extent = {std::max(extent.x, pen.x), std::max(extent.y, pen.y + cell.y)};
    }

    const std::string backdrop = fmt::format(
        "<svg xmlns='http://www.w3.org/2000/svg' font-family='sans-serif' font-size='13' fill='#fff'>"
        "<rect width='100%' height='100%' fill='#6d8f9c'/>{}</svg>",
        labels);
    Bitmap sheet = Rasterize({.svg = backdrop, .size = extent}).bitmap;
    for (std::size_t i = 0; i < bitmaps.size(); ++i) DrawOver(bitmaps[i], corners[i].x, corners[i].y, sheet);
    return sheet;
}

}  // namespace kio::bake
