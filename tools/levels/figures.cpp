#include "levels/figures.h"

#include <algorithm>
#include <set>
#include <string_view>

namespace kio::levels {
namespace {

// Rows from the top, a '#' for each tile. Every row is centred, so rows of odd and even length interlock like bricks.
constexpr std::string_view kPictures[] = {
    "##.## ####### ####### ####### ##### ### #",                // heart
    "### ##### ####### ##.#.## ####### ##### ###",              // round lantern
    "######## ##..## ######## ##..## ##..## ##..##",            // gate
    "# ### ##### ####### ##### ### #",                          // diamond
    "##...## ###.### ####### ### ####### ###.### ##...##",      // butterfly
    "## #### ###### #### ######## ###### ##..##",               // pagoda
    "#### ###### ##....## ##....## ###### ####",                // moon gate
    "#..#..# ##.#.## ####### ####### ##### ###",                // lotus
    "####### ###### ##### #### ##### ###### #######",           // hourglass
    "#.....# ##...## ####### #.###.# ####### #####",            // cat
    "### ### ####### ####### ####### ### ###",                  // cross
    "#### ###### ######## ######## ## ## ####",                 // mushroom
    "###.### ###.### ###.### . ###.### ###.###",                // flower beds
    "## #.####.# ###### ###### ###### #.####.#",                // turtle
    "## ### #### ##### ###### #######",                         // mountain
    "##..## ###### ##..## ###### ##..## ######",                // bamboo ladder
    "# ### ##### ##### ##### ####### #",                        // bell
    "##.## ####### #.###.# ####### ##### ##...##",              // frog
    "####### ####### ##...## ##.#.## ##...## ####### #######",  // courtyard
    "##### ####### ######## ###### #### ## ##",                 // fan
    "##....## ###..### ###### #### ###### ###..###",            // crossed staves
    "### ##### ### ####### ##### # ###",                        // bonsai
    "#.#.# . ####### ####### ###### ##### ###",                 // tea bowl
    "##.## ##.## ##.## ##### ####### ####### #####",            // rabbit
    "#### ##### ###### ###.### ###### ##### ####",              // coin
    "#### ###### ######## ###..### ##....## ##....##",          // bridge
    "#..#..# ##.#.## ####### ##### ##### #######",              // crown
    "##### ### ##### ####### ####### ##### ###",                // vase
    "##.## ###.### ##### ### ##### ###.### ##.##",              // blossom
    "# ####### ###### ##### ###### ####### #",                  // star
    "##.##.## ##.##.## ######## ######## ##.##.## ##.##.##",    // fence
    "### ##### ##### ### # ##### ###.###",                      // koi
    "#.....# ####### #..#..# ####### ##### ##### ##.##",        // owl
    "## #### ###### ######## ##..## ##..## ######",             // tea house
    "##....## ##....## ##.##.## ##.##.## ######## ######",      // trident
    "###### ###### . ######## ######## . ######",               // raked sand
    "## #### ######## ######## #### ###### ##..##",             // crane
    "####### ####### ##.#.## ####### ##### ### #",              // shield
    "#......# ##.##.## ###### #### ###### #.####.#",            // crab
    "##.## ##.## ####### ##### ####### ##.## ##.##",            // knot
};

// Open shapes of five or six rows: the camera is set for the main stage, and a compact one would look lost in its view.
constexpr std::string_view kEmblems[] = {
    "## ### #### ##### ######",            // hill
    "# ### ##### ##### ### #",             // gem
    "##.## ###### ##### #### ### ##",      // heart
    "#### ##..## ##..## ##..## ####",      // ring
    "##..## ##..## ## ##..## ##..##",      // five stones
    "###### #### ## #### ######",          // bobbin
    "## ## ###### ###### ## ##",           // cross
    "##.## ##.## . ####### #####",         // smile
    "## #### ###### ##..## ##..##",        // hut
    "##..## ##..## ###### #### ##",        // tulip
    "## #### ###### ## ####",              // pine
    "###.### ##.## ### ##.## ###.###",     // dragonfly
    "### ##.## ##...## ##.## ###",         // eye
    "## ## . ###### #### ##",              // boat
    "#### ###### ## ## ####",              // parasol
    "##...## ##.## ### ### ##.##",         // sprout
    "### ### . ###.### ###.###",           // three stones
    "###### ##..## ##..## ##..## ##..##",  // arch
    "##..## #### #### #### ##..##",        // beetle
    "## #### ##..## #### ## ##",           // mirror
};

/// One family in this many is an ornament.
constexpr int kOrnamentPeriod = 5;

Figure ParsePicture(std::string_view picture) {
    Figure figure;
    for (int y = static_cast<int>(std::ranges::count(picture, ' ')); !picture.empty(); y -= 2) {
        const std::string_view row = picture.substr(0, picture.find(' '));
        const int width = static_cast<int>(row.size());
        for (int column = 0; column < width; ++column) {
            if (row[column] == '#') figure.push_back({2 * column - (width - 1), y});
        }
        picture.remove_prefix(std::min(picture.size(), row.size() + 1));
    }
    return figure;
}

/// A kaleidoscope of two-by-two blocks: at the sides, at the ends and near the middle, with open ground between.
Figure Ornament(Dice& dice) {
    const int right = dice.Between(6, 7);
    const int top = dice.Between(5, 6);
    for (;;) {
        std::set<Point> points;
        const Point blocks[] = {
            {right, top - 2 * dice.Between(0, 2)},
            {right - 2 * dice.Between(0, 3), top},
            {right - 2 * dice.Between(2, 3), top - 2 * dice.Between(1, 2)},
        };
        for (const auto [x, y] : blocks) {
            for (const Point& p : {Point{x, y}, {x - 2, y}, {x, y - 2}, {x - 2, y - 2}}) {
                points.insert({p, {-p.x, p.y}, {p.x, -p.y}, {-p.x, -p.y}});
            }
        }
        if (std::ssize(points) * 5 <= (right + 1) * (top + 1) * 4) return {points.begin(), points.end()};
    }
}

}  // namespace

Figure LargeFigure(int family, Dice& dice) {
    if (family % kOrnamentPeriod == kOrnamentPeriod - 1) return Ornament(dice);
    return ParsePicture(kPictures[(family - family / kOrnamentPeriod) % std::size(kPictures)]);
}

Figure SmallFigure(Dice& dice) { return ParsePicture(dice.Pick(kEmblems)); }

}  // namespace kio::levels
