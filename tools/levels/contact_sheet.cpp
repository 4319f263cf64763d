/*
 * Draws the stages of a group as one SVG, ten cells to a row. DrawContactSheet walks the levels in
 * order and gives each stage the next cell, and DrawStage draws it around the cell's own origin.
 * Tiles are painted in index order, so a later one covers an earlier one where they overlap.
 */
#include "levels/contact_sheet.h"

#include <fmt/core.h>

namespace kio::levels {
namespace {

constexpr int kColumns = 10;
constexpr int kMaxStages = 70;
constexpr int kCellWidth = 18;
constexpr int kCellHeight = 20;
constexpr int kPixelsPerUnit = 10;

std::string DrawStage(const Stage& stage) {
    const std::vector<bot::Tile> tiles = stage.layout.Tiles();
    const bot::Field field(tiles);
    std::string svg =
        fmt::format(R"(<text y="-7.6" font-size="1.2" fill="white" text-anchor="middle">{} tiles, {} faces</text>)",
                    field.size(), stage.faceCount);
    for (int index = 0; index < field.size(); ++index) {
        // SVG's y axis points down, so y is negated. Tappable tiles are pale and blocked ones
        // grey.
        svg += fmt::format(
            R"(<rect x="{}" y="{}" width="2" height="2" rx=".3" fill="{}" stroke="#2B3A55" stroke-width=".1"/>)",
            tiles[index].x - 1, -tiles[index].y - 1, field.IsTappable(index) ? "#FFFDF6" : "#A39C88");
    }
    return svg;
}

}  // namespace

std::string DrawContactSheet(const Group& group) {
    std::string cells;
    int count = 0;
    for (const Level* level : group.levels) {
        // A level is never split: with 69 stages drawn, a two-stage level ends the sheet.
        if (count + std::ssize(level->stages) > kMaxStages) break;
        for (const Stage& stage : level->stages) {
            cells += fmt::format("<g transform=\"translate({} {})\">{}</g>\n", count % kColumns * kCellWidth + 9,
                                 count / kColumns * kCellHeight + 9, DrawStage(stage));
            ++count;
        }
    }
    const int width = kColumns * kCellWidth;
    // Rounds up to whole rows: 11 stages give 20 / 10 = 2 rows, 40 units high.
    const int height = (count + kColumns - 1) / kColumns * kCellHeight;
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" viewBox="0 0 {2} {3}">)"
                       R"(<rect width="{2}" height="{3}" fill="#2F6B5A"/>{4}</svg>)",
                       width * kPixelsPerUnit, height * kPixelsPerUnit, width, height, cells);
}

}  // namespace kio::levels
