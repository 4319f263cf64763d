/*
 * Checks golden shells, pearls and ice: when a coating goes, what is counted, and whether it stays
 * with its tile's record through undo, shuffle, decks and restarts. A test deals a plain stage
 * first and then builds the manager of the special tiles under the executor, so the helpers need a
 * finished `Play`. `Where` and the helpers on it list deal positions, which lets a test compare
 * what a tile's record says with what the tile visibly wears.
 */
#include <algorithm>

#include "board_test.h"
#include "engine/text/text.h"
#include "gameplay/board/boosters/shuffle_button.h"
#include "gameplay/board/boosters/undo_button.h"
#include "gameplay/board/special_tiles/frozen_tiles.h"
#include "gameplay/board/special_tiles/golden_tile_panel.h"
#include "gameplay/board/special_tiles/golden_tiles.h"
#include "gameplay/board/special_tiles/pearl_tiles.h"

namespace kio {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SpecialTilesTest : public BoardTest {
protected:
    /// Shells on every A.
    Ref<Gameplay_GoldenTileManager> Gild() {
        // The list holds one entry for each A of the three, and face 0 is the A. Being a child of
        // the executor, the manager goes when a restart replaces that.
        const auto manager = Instantiate(BuildGoldenTileManager, executor().object())->Init({0, 0, 0});
        manager->SetGoldenTiles();
        // Shown once more, because the first time was during the deal, before this manager
        // existed.
        game().OnShowGameUI();
        return manager;
    }

    static Ref<Gameplay_FrozenTileManager> Winter() {
        return Instantiate(BuildFrozenTileManager, executor().object())->Init();
    }

    static std::string Counter() {
        const auto panel = SceneRoot().GetInChildren<Gameplay_GoldenTilePanel>();
        return panel ? panel->amountText->text() : "hidden";
    }

    /// The places in the deal of the tiles that wear one.
    template <class Extension>
    std::vector<int> Wearing() const {
        // The `true` includes inactive objects, so a shell hidden inside a deck counts as worn.
        return Where([](const BlockVisual& tile) { return !!tile.object().GetInChildren<Extension>(true); });
    }
    std::vector<int> Flagged(bool TileData::* flag) const {
        return Where([flag](const BlockVisual& tile) { return tile.tileData.*flag; });
    }
    std::vector<int> Where(const std::function<bool(const BlockVisual&)>& holds) const {
        std::vector<int> indices;
        for (int i = 0; i < static_cast<int>(tiles.size()); ++i) {
            if (tiles[i] && holds(*tiles[i])) indices.push_back(i);
        }
        return indices;
    }

    static void Undo() {
        GameplayServices::undoButton->Undo();
        Run();
    }
    // Goes past the button, so no stock is needed, and waits until the tiles are back in their
    // places.
    static void Shuffle() {
        GameplayServices::shuffleButton->Shuffle();
        Run(2.5);
    }
};

TEST_F(SpecialTilesTest, OpenShellsCrackOffOnTheFourthMoveAndCountIfTappedByThen) {
    // The third A lies under the E.
    Play(Stage("AAABCDE", {{-6, 0}, {-4, 0}, {6, 0}, {-2, 0}, {0, 0}, {2, 0}, {6, 1}}));
    const auto golden = Gild();
    Tap({3, 4, 5});
    EXPECT_THAT(Wearing<BlockCoating>(), ElementsAre(0, 1, 2));

    // Taps on B, C and D were three moves, so this one is the fourth. The shells of tiles 0 and 1
    // crack now, but only tile 0 counts, since it is the one being tapped.
    Tap({0});
    EXPECT_EQ(golden->goldenTilesCollected, 1) << "its shell cracked on this very move";
    EXPECT_EQ(Counter(), "0/3") << "it is still flying";
    Run();
    EXPECT_EQ(Counter(), "1/3");
    EXPECT_THAT(Wearing<BlockCoating>(), ElementsAre(2));
    // Covered by the E all along, it has not advanced by a single move.
    EXPECT_EQ(tiles[2]->tileData.goldenStage, 0);

    // Its shell went without being collected, so taking the tile afterwards adds nothing.
    Tap({1});
    EXPECT_EQ(golden->goldenTilesCollected, 1);
}

TEST_F(SpecialTilesTest, ACollectedShellNeverComesBack) {
    Play(Stage("ABC"));
    const auto golden = Gild();
    Tap({0});
    Run();
    // Tile 0 goes back to the field bare. The count stays at 1 even when it is tapped again,
    // wherever the shuffle has put its record.
    Undo();
    Shuffle();
    EXPECT_THAT(Wearing<BlockCoating>(), IsEmpty());
    Tap({0, 1, 2});
    EXPECT_EQ(golden->goldenTilesCollected, 1);
}

TEST_F(SpecialTilesTest, PearlsCloseMatchAndCountOnce) {
    Play(Stage("AAAB"));
    std::vector<int> faces{0, 0, 0};
    const auto pearls = Instantiate(BuildPearlTileManager, executor().object())->Init(faces);
    // The tiles take their faces from the list as `Init` has left it, and this has to happen
    // before the pearls are set up.
    for (int i = 0; i < 3; ++i) tiles[i]->SetTile(faces[i]);
    pearls->SetPearlTiles();

    Tap({0});
    EXPECT_EQ(tiles[0]->tileData.tileIndex, TileFace::kPearlClosed);
    Run();
    EXPECT_EQ(Counter(), "1/3");
    Undo();
    Shuffle();
    // The pearl that was tapped stays closed after undo and shuffle, and only open pearls wear an
    // extension.
    EXPECT_EQ(Wearing<BlockExtension>(),
              Where([](const BlockVisual& tile) { return tile.tileData.tileIndex == TileFace::kPearl; }));

    // The closed pearl and the two open ones match with each other. One of them is tapped for the
    // second time, yet the count ends at 3 and not 4.
    Tap({0, 1, 2, 3});
    Run(2);
    EXPECT_EQ(Tray(), "B");
    EXPECT_EQ(pearls->pearlTilesCollected, 3);
    EXPECT_EQ(Counter(), "3/3");
}

TEST_F(SpecialTilesTest, WithNoFaceToDrawThereIsNoCounterAndARestartTakesOneAway) {
    Play(Stage("AAA"));
    std::vector<int> none;
    Instantiate(BuildPearlTileManager, executor().object())->Init(none);
    // All three tiles are pearls already, so no face is left for the shells, and no counter may
    // appear.
    Instantiate(BuildGoldenTileManager, executor().object())->Init(std::vector(3, TileFace::kPearl));
    EXPECT_EQ(Counter(), "hidden");

    Gild();
    Tap({0});
    // Restarted while a collected shell is still flying to the counter, which must not bring
    // either back.
    game().StartLevel();
    AwaitDeal();
    EXPECT_EQ(Counter(), "hidden");
    EXPECT_THAT(Wearing<BlockCoating>(), IsEmpty());
}

TEST_F(SpecialTilesTest, IceRefusesTapsUntilTheFourthMoveMadeWhileItLiesOpen) {
    // The A lies under the B.
    Play(Stage("ABCDEFG", {{-6, 0}, {-6, 1}, {-2, 0}, {0, 0}, {2, 0}, {4, 0}, {6, 0}}));
    Winter()->SetBlockFrozen(tiles[0], 0);
    // The tap on B uncovers the ice but does not count for it. The three after it do, so the ice
    // is one move short when tile 0 is tapped and refused.
    Tap({1, 2, 3, 4});
    Run();
    Tap({0});
    EXPECT_EQ(Tray(), "BCDE");
    // The refused tap was no move. Tile 5 makes the fourth, which breaks the ice in time for tile
    // 0 to be taken in the next frame.
    Tap({5, 0});
    EXPECT_EQ(Tray(), "BCDEFA");
    EXPECT_THAT(Wearing<BlockCoating>(), IsEmpty());
}

TEST_F(SpecialTilesTest, OneTileBreaksFreeWheneverOnlyIceIsLeftOnTop) {
    // Two stacks, each of four tiles exactly on top of each other.
    Play(Stage("ABCDEFGH", {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {4, 0}, {4, 0}, {4, 0}, {4, 0}}));
    const auto free = [this] {
        // A frozen tile can still report itself as clickable, so both conditions are needed.
        return Where([](const BlockVisual& tile) { return tile.isClickable() && !tile.tileData.isFrozen; });
    };
    game().SetGameState(GameState::StartingGame);
    // More than the eight tiles there are, so that ice is bound to lie on top of both stacks. It
    // is laid before play begins, and one frame of play has to free a tile.
    Winter()->SetFrozenTiles(99);
    game().SetGameState(GameState::PlayingStage);
    StepFrame();
    ASSERT_EQ(free().size(), 1u) << "after the deal";

    Tap({free()[0]});
    EXPECT_EQ(free().size(), 1u) << "after a move";
    for (int shuffles = 0; shuffles < 5; ++shuffles) {
        Run();
        Shuffle();
        EXPECT_FALSE(free().empty()) << "after a shuffle";
        // The visible ice and the flag in the record have to name the same tiles after each
        // shuffle.
        EXPECT_EQ(Wearing<BlockCoating>(), Flagged(&TileData::isFrozen));
    }
}

TEST_F(SpecialTilesTest, CoatingsFollowAShuffleAndHideInDecks) {
    StageData stage = Stage("AAABBBCCC", {{-4, 0}, {-4, 0}, {-4, 0}, {-2, 0}});
    // Four places and a deck of five make up the nine faces, so tiles 4 to 8 lie in the deck and
    // tile 8 is its top.
    stage.decks.push_back({.dir = DeckDir::Down, .deckCount = 5, .pos = {4, 0}});
    Play(stage);
    const auto golden = Gild();
    for (int shuffles = 0; shuffles < 4; ++shuffles) {
        Shuffle();
        ASSERT_EQ(Wearing<BlockCoating>(), Where([](const BlockVisual& tile) { return tile.tileData.tileIndex == 0; }));
        for (const auto& tile : tiles) {
            const auto shell = tile->object().GetInChildren<BlockCoating>(true);
            EXPECT_EQ(golden->IsGolden(tile), !!shell);
            // Inside a deck a shell is kept but switched off, unless its tile is the one in front.
            if (shell) EXPECT_EQ(shell->object().activeSelf(), !tile->isInDeck || tile->isInFront());
        }
    }

    // Tile 7 lies just under the top and is made golden by hand, whatever the shuffles dealt. The
    // search below leaves out the `true`, so it finds the shell only if it has been switched on.
    blocks().ChangeBlockData(tiles[7], {.isGolden = true});
    Tap({8});
    EXPECT_TRUE(tiles[7]->object().GetInChildren<BlockCoating>()) << "it has come to the top of its deck";
}

}  // namespace
}  // namespace kio
