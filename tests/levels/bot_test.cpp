/*
 * Pins down which tiles of a small board count as covered, tappable or readable, and which tile
 * the bot then taps. Expected results are positions in the tile list. ChooseTile works on a Field,
 * so a change to the cover rules of the first two tests can also move its answers.
 */
#include "bot/bot.h"

#include <gtest/gtest.h>

namespace kio::bot {
namespace {

TEST(BotField, TilesCoverEarlierOnesWithinReachAndFreeThemWhenTaken) {
    // A later tile covers an earlier one less than 2 away on both axes: tile 3 at (1, 1) covers
    // tiles 0 and 1, but not tile 2 at x 4.
    Field field(std::vector<Tile>{{0, 0}, {2, 0}, {4, 0}, {1, 1}, {0, 0}});
    EXPECT_EQ(field.CoverCount(0), 2);
    EXPECT_EQ(field.CoverCount(1), 1);
    EXPECT_TRUE(field.IsTappable(2));
    EXPECT_FALSE(field.IsTappable(3));

    field.Take(4);
    field.Take(3);
    EXPECT_TRUE(field.IsTappable(0) && field.IsTappable(1));

    // Dealing also puts the taken tiles back, so the first cover counts return.
    field.Deal(std::vector{1, 1, 1, 1, 1});
    EXPECT_EQ(field.CoverCount(0), 2);
    EXPECT_TRUE(field.IsTappable(4));
}

TEST(BotField, ShowsOnlyFacesAPlayerCouldRead) {
    const struct {
        const char* name;
        std::vector<Tile> tiles;
        int seen;
    } cases[] = {
        {"half covered", {{0, 0, 7}, {1, 0}}, 7},
        {"one corner out", {{0, 0, 7}, {-1, 0}, {1, 1}}, 7},
        {"under two halves", {{0, 0, 7}, {-1, 0}, {1, 0}}, kUnknownFace},
        {"stacked", {{0, 0, 7}, {0, 0}}, kUnknownFace},
        {"covered in a deck", {{0, 0, 7, true}, {1, 0}}, kUnknownFace},
        {"top of a deck", {{0, 0, 7, true}}, 7},
    };
    for (const auto& c : cases) EXPECT_EQ(Field(c.tiles).SeenFace(0), c.seen) << c.name;
}

TEST(Bot, ChoosesTheTapAPlayerWould) {
    // Digging costs a tray place: with 1, 1, 3 held, taking the 2 to reach the last 1 needs room
    // for five, so a tray of 4 takes the 3 instead.
    const struct {
        const char* name;
        std::vector<Tile> tiles;
        Tray tray;
        std::optional<int> tap;
    } cases[] = {
        {"finishes a match", {{0, 0, 1}, {2, 0, 2}, {4, 0, 2}, {6, 0, 2}}, {{1, 1}}, 0},
        {"digs out a face it sees", {{0, 0, 1}, {1, 0, 2}, {6, 0, 3}}, {{1, 1, 3}}, 1},
        {"cannot dig for a hidden face", {{0, 0, 1}, {0, 0, 2}, {6, 0, 3}}, {{1, 1, 3}}, 2},
        {"does not dig without room", {{0, 0, 1}, {1, 0, 2}, {6, 0, 3}}, {{1, 1, 3}, 4}, 2},
        {"leaves ice alone", {{0, 0, 1, false, true}, {2, 0, 2}}, {{1, 1}}, 1},
        {"counts to the match size", {{0, 0, 1}, {2, 0, 2}, {4, 0, 2}, {6, 0, 2}}, {{1, 1, 2}, 8, 4}, 3},
        {"collects different faces", {{0, 0, 2}, {2, 0, 1}}, {{1}, 7, 5, true}, 0},
        {"has nothing to tap", {{0, 0, 1, false, true}}, {}, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(ChooseTile(Field(c.tiles), c.tray), c.tap) << c.name;
}

}  // namespace
}  // namespace kio::bot
