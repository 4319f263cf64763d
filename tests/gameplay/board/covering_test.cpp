/*
 * Checks which tiles lie open as tiles above them leave, return or are destroyed, and that
 * darkness, visibility and faces agree with it. Each stage is laid out by exact places, and a tile
 * dealt later lies above an earlier one that it overlaps.
 */
#include "board_test.h"
#include "engine/canvas/renderers.h"
#include "gameplay/board/boosters/undo_button.h"

namespace kio {
namespace {

using CoveringTest = BoardTest;
using testing::ElementsAre;

// Tile 1 is 1.2 away from tile 0 on both axes and covers it. Tile 3 is 1.21 away from tile 2 and
// does not.
TEST_F(CoveringTest, ALaterTileCoversUpToTheBoxSizeAndNoFurther) {
    Play(Stage("ABCD", {{-4, 0}, {-2.8f, 1.2f}, {3, 0}, {4.21f, 0}}));
    EXPECT_THAT(Tappable(), ElementsAre(1, 2, 3));
    EXPECT_GT(tiles[0]->frontDarkness->alpha(), 0.3f);
    Tap({0});
    EXPECT_EQ(Tray(), "");

    Tap({1});
    Run();
    EXPECT_THAT(Tappable(), ElementsAre(0, 2, 3));
    EXPECT_EQ(tiles[0]->frontDarkness->alpha(), 0);
}

TEST_F(CoveringTest, AStackShowsOneTileAtATimeAlsoAfterLosingItsMiddle) {
    Play(Stage("ABCD", std::vector<Vec2>(4)));
    const auto shown = [&](int index) { return tiles[index]->object().activeSelf(); };

    // The tile is taken out of the field before the visual manager hears of it, and is destroyed
    // last. Tile 1 must stay hidden, as tile 3 still covers it.
    std::erase(blocks().allBlocks, tiles[2]);
    GameplayServices::blockVisualManager->BlockAddedToBoard(tiles[2]);
    tiles[2]->Destroy();
    StepFrame();
    EXPECT_FALSE(shown(1));

    Tap({3});
    EXPECT_TRUE(shown(1));
    EXPECT_FALSE(shown(0));
    EXPECT_THAT(Tappable(), ElementsAre(1));
}

TEST_F(CoveringTest, ADeckIsTakenFromItsFarEndAndShowsOnlyThatFace) {
    StageData stage = Stage("ABC");
    // Without single places, all three faces go to the deck.
    stage.blockPoses.clear();
    stage.decks = {{DeckDir::Left, 3, {2, 0}}};
    Play(stage);
    // Each further tile is shifted by 0.24, so the third lies at 2 - 2 * 0.24 = 1.52.
    EXPECT_NEAR(tiles[2]->object().position().x, 1.52f, 1e-4);
    EXPECT_THAT(Tappable(), ElementsAre(2));
    EXPECT_FALSE(tiles[1]->tileRenderer->enabled());

    Tap({2});
    Run();
    EXPECT_TRUE(tiles[1]->tileRenderer->enabled());
    EXPECT_EQ(tiles[1]->tileRenderer->alpha(), 1);
    EXPECT_FALSE(tiles[0]->tileRenderer->enabled());
}

TEST_F(CoveringTest, AnUndoneTileCoversOnlyWhatIsStillThereWhenItLands) {
    Play(Stage("ABC", {{-1, 0}, {1, 0}, {0, 0}}));
    const Vec3 home = tiles[2]->object().position();
    Tap({2});
    Run();
    GameplayServices::undoButton->Undo();
    // Tile 2 covered both others. It is still flying home when tile 0 is taken, so on landing it
    // may cover only tile 1.
    Tap({0});
    Run();

    EXPECT_NEAR(Distance(tiles[2]->object().position(), home), 0, 1e-4);
    EXPECT_THAT(Tappable(), ElementsAre(2));
    EXPECT_EQ(Tray(), "A");
    EXPECT_EQ(tiles[0]->frontDarkness->alpha(), 0);

    Tap({2});
    EXPECT_THAT(Tappable(), ElementsAre(1));
    // Uncovering must not reach tile 0, which is in the tray by now.
    EXPECT_FALSE(tiles[0]->isInFront());
}

}  // namespace
}  // namespace kio
