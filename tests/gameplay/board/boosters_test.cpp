/*
 * Checks what undo, discard and shuffle do to tiles and piles, and when a use is paid for. Tests
 * of payment go through `Press`, a real tap on the button, while the others often call the
 * booster's own method, which works without touching the stock. Many steps depend on whether tiles
 * are still in flight, so the calls to `Run` between them are part of what is tested.
 */
#include <algorithm>

#include "board_test.h"
#include "gameplay/board/boosters/booster_manager.h"
#include "gameplay/board/boosters/discard_button.h"
#include "gameplay/board/boosters/pile_manager.h"
#include "gameplay/board/boosters/shuffle_button.h"
#include "gameplay/board/boosters/undo_button.h"

namespace kio {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::SizeIs;

class BoostersTest : public BoardTest {
protected:
    // One of each is enough to tell a spent booster, at 0, from a refused one, still at 1.
    BoostersTest() {
        for (const Booster booster : kBoosters) User::cur().SetBoosterAmount(booster, 1);
    }

    // Takes a single frame, so what follows at once sees the booster's tiles still on their way.
    static void Press(Booster booster) { Tap(*GameplayServices::boosterManager->boosterButtons.at(booster)); }
    static int Stock(Booster booster) { return User::cur().GetBoosterAmount(booster); }
    static const auto& piles() { return GameplayServices::pileManager->discardPiles; }
};

// Undo is pressed five times. The first finds nothing to undo and costs nothing, the second uses
// up the free use, the third is refused during the flight, the fourth takes the stock from 1 to 0,
// and the fifth opens the offer. Two undos out of three taps leave only A in the tray.
TEST_F(BoostersTest, ATapSpendsTheFreeUseThenTheStockThenOffersMore) {
    User::cur().infiniteBoosterData.AddInfiniteBoosterDuration(Booster::undo, 600);
    Play(Stage("ABC"));
    const Gameplay_BoosterManager& boosters = *GameplayServices::boosterManager;
    EXPECT_FALSE(boosters.IsFree(Booster::shuffle));

    Press(Booster::undo);
    EXPECT_TRUE(boosters.IsFree(Booster::undo)) << "there was nothing to undo";

    Tap({0, 1, 2});
    Press(Booster::undo);
    EXPECT_FALSE(boosters.IsFree(Booster::undo));
    Press(Booster::undo);
    EXPECT_EQ(Stock(Booster::undo), 1) << "a field tile was moving";
    Run();
    Press(Booster::undo);
    EXPECT_EQ(Stock(Booster::undo), 0);
    Run();
    Press(Booster::undo);
    Run();
    EXPECT_EQ(Tray(), "A");
    EXPECT_EQ(game().openPopupCount, 1);
}

// The tap on tile 3 completes three As, which vanish. The last tap still there to be undone is the
// one on B, so tile 2 returns to the field beside the untouched tile 4.
TEST_F(BoostersTest, UndoSkipsTilesThatWereMatched) {
    Play(Stage("AABAC"));
    Tap({0, 1, 2, 3});
    Run();
    Press(Booster::undo);
    Run();
    EXPECT_EQ(Tray(), "");
    EXPECT_THAT(Tappable(), ElementsAre(2, 4));
}

TEST_F(BoostersTest, ATileSentAwayBeforeItReachedTheTrayLandsWithoutTheTraysBounce) {
    Play(Stage("ABC"));
    const std::pair<int, std::function<void()>> sendings[] = {
        {0, [] { GameplayServices::undoButton->Undo(); }},
        {1, [] { GameplayServices::discardButton->Discard(); }},
    };
    for (const auto& [sent, sendAway] : sendings) {
        BlockVisual& tile = *tiles[sent];
        Tap(tile.object());
        // Short of the full flight, which the assertion below confirms. If flights became quicker,
        // this time would have to shrink with them.
        Run(0.15);
        ASSERT_TRUE(tile.isMoving()) << "still on its way into the tray";
        sendAway();
        while (tile.isMoving()) StepFrame();
        // Looked at in the very frame in which the tile stops, because a bounce would still be
        // squashing it then.
        EXPECT_FLOAT_EQ(tile.visual->localScale().y, 1) << sent;
    }
    EXPECT_EQ(Tray(), "");
}

TEST_F(BoostersTest, DiscardFillsThePilesEvenlyAndOnlyTheirTopsCanBeTaken) {
    Play(Stage("ABCDEF"));
    Tap({0, 1, 2, 3, 4});
    Press(Booster::discard);
    Run();
    EXPECT_THAT(piles(), Each(SizeIs(1)));
    // Called directly because the press has used up the stock of one. The first discard puts one
    // tile on each of the three piles, and the second spreads the remaining two over the first two
    // piles.
    GameplayServices::discardButton->Discard();
    Run();
    ASSERT_THAT(piles(), ElementsAre(SizeIs(2), SizeIs(2), SizeIs(1)));
    EXPECT_FALSE(piles()[0][0]->isClickable());

    const auto top = piles()[1][1];
    Tap(top->object());
    EXPECT_TRUE(piles()[1][0]->isClickable());
    Tap(piles()[2][0]->object());
    Run();
    // The undos run in reverse order: first the tile from the third pile goes back, then `top`,
    // which must cover its neighbour again.
    GameplayServices::undoButton->Undo();
    Run();
    GameplayServices::undoButton->Undo();
    Run();
    ASSERT_THAT(piles(), ElementsAre(SizeIs(2), SizeIs(2), SizeIs(1)));
    EXPECT_EQ(piles()[1][1], top);
    EXPECT_FALSE(piles()[1][0]->isClickable());
}

TEST_F(BoostersTest, APileIsLinkedInOrderWhicheverTileLandsFirst) {
    Play(Stage("ABCDEFG"));
    Tap({0, 1, 2, 3, 4, 5});
    Run();
    // No time passes between the two calls, so the flights of all six tiles overlap. The order
    // within a pile has to come from the order of sending and not from that of landing.
    GameplayServices::discardButton->PlayOn();
    GameplayServices::discardButton->PlayOn();
    Run();
    for (const BlockList& pile : piles()) {
        EXPECT_FALSE(pile.at(0)->isClickable());
        EXPECT_TRUE(pile.at(1)->isClickable());
    }
}

TEST_F(BoostersTest, AContinueDiscardsEvenUnderAnOpenPopupAndSpendsNothing) {
    Play(Stage("ABCDEFGH"));
    Tap({0, 1, 2, 3, 4, 5, 6});
    Run();
    // Stands in for the popup from which a continue is bought. A press of the button is not used
    // here, since `PlayOn` must work regardless of the popup.
    game().openPopupCount = 1;
    GameplayServices::discardButton->PlayOn();
    // Seven different faces cannot match, so the tray holds seven, and three sent to the piles
    // leave four.
    EXPECT_THAT(Tray(), SizeIs(4));
    EXPECT_EQ(game().gameState(), GameState::PlayingStage);
    EXPECT_EQ(Stock(Booster::discard), 1);
}

TEST_F(BoostersTest, ShuffleMovesTheRecordsOfAllFieldTilesAndNoTile) {
    // Tiles 0 to 3 lie buried under tile 4. Tile 5 sits off the grid, so a return to a rounded
    // place would show.
    Play(Stage("ABCDEFGH", {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {3.5f, 0.24f}, {-3, 2}, {5, 5}}));
    tiles[0]->tileData.goldenStage = 2;
    Tap({7});
    const Vec3 place = tiles[5]->object().position();
    Press(Booster::shuffle);
    Run(0.7);
    // Caught halfway: the state is halted and the tiles are away from their places. Both are over
    // by the end of the next two seconds.
    EXPECT_EQ(game().gameState(), GameState::Halted);
    EXPECT_GT(Distance(tiles[5]->object().position(), place), 0.1f);
    Run(2);

    EXPECT_NEAR(Distance(tiles[5]->object().position(), place), 0, 1e-5);
    EXPECT_THAT(Tappable(), ElementsAre(4, 5, 6));
    const std::string faces = Faces(blocks().allBlocks);
    EXPECT_TRUE(std::ranges::is_permutation(faces, std::string("ABCDEFG")));
    EXPECT_NE(faces.substr(0, 4), "ABCD") << "hidden tiles take part";
    // The golden stage was given to the A and has to travel with its face. Only tile 7 has left
    // the field, so positions in `faces` still equal those in `tiles`.
    EXPECT_EQ(tiles[faces.find('A')]->tileData.goldenStage, 2);
    EXPECT_EQ(Tray(), "H");
}

TEST_F(BoostersTest, AShuffleWithNothingToShuffleIsNotSpent) {
    Play(Stage("AB"));
    // Both tiles go to the tray, which leaves the field empty. The refused press must not halt the
    // game either.
    Tap({0, 1});
    Press(Booster::shuffle);
    EXPECT_EQ(Stock(Booster::shuffle), 1);
    EXPECT_EQ(game().gameState(), GameState::PlayingStage);
}

}  // namespace
}  // namespace kio
