/*
 * Plays the three preboosters on small boards and checks their shows, what they do to tiles and
 * tray, and that nothing of them outlasts the level. Choose writes to a static selection that is
 * taken up when a level starts, so it has to run before Open, StartLevel or OnBeforeLevelStart.
 * AwaitPlay then steps through the opening shows until input opens, and FaceCounts and
 * ExpectSoundField judge the board that is left.
 */
#include <algorithm>
#include <map>

#include "engine/canvas/renderers.h"
#include "gameplay/board/board_test.h"
#include "gameplay/board/field/block_board.h"
#include "gameplay/preboosters/plus_one.h"
#include "gameplay/preboosters/tornado.h"
#include "platform/random/random.h"
#include "services/analytics/level_completion_tracker.h"

namespace kio {
namespace {

using testing::_;
using testing::Each;
using testing::ElementsAre;
using testing::Pair;
using testing::SizeIs;
using testing::UnorderedElementsAre;

class PreboostersTest : public BoardTest {
protected:
    static void Choose(std::initializer_list<Prebooster> chosen) {
        for (const Prebooster prebooster : chosen) Gameplay_PreboostersManager::selectedPreboosters[prebooster] = true;
    }
    static void ChooseAll() { Choose({Prebooster::plusOne, Prebooster::yinYang, Prebooster::tornado}); }
    static Gameplay_PreboostersManager& preboosters() { return *GameplayServices::preboostersManager; }

    /// Four faces, six tiles each: a deck, three stacks that hide tiles, and a row lying across the stacks.
    static StageData LayeredStage() {
        // Tiles 0 to 14 form the stacks, bottom layer first, and 15 to 17 the row. With the six in
        // the deck that makes the 24 letters of the stage.
        std::vector<Vec2> places;
        for (int layer = 0; layer < 5; ++layer) places.insert(places.end(), {{-4, 0}, {-2, 0}, {0, 0}});
        places.insert(places.end(), {{-3, 1}, {-1, 1}, {6, 4}});
        StageData stage = Stage("ABCDABCDABCDABCDABCDABCD", places);
        stage.decks.push_back({.dir = DeckDir::Down, .deckCount = 6, .pos = {4, 0}});
        return stage;
    }

    /// Runs until play begins, and answers the shows in the order they appeared.
    static std::vector<std::string> AwaitPlay() {
        std::vector<std::string> shows;
        // The limit lets a start that hangs fail at the check of the state below instead of
        // looping for ever.
        for (int frame = 0; frame < 1200 && game().preventInput(); ++frame) {
            StepSettled();
            // The shows are siblings under one parent. Each is noted by name when first seen
            // active, so the list keeps their order without repeats.
            for (const auto& show : preboosters().preboosterPlusOneManager->object().parent()->children()) {
                if (show->activeSelf() && !std::ranges::count(shows, show->name)) shows.push_back(show->name);
            }
        }
        EXPECT_EQ(game().gameState(), GameState::PlayingStage);
        return shows;
    }

    static std::map<int, int> FaceCounts() {
        std::map<int, int> counts;
        for (const auto& tile : blocks().allBlocks) ++counts[tile->tileData.tileIndex];
        return counts;
    }

    /// Every tile is lit, tappable and shown exactly as its place among the others demands.
    static void ExpectSoundField() {
        const BlockList& field = blocks().allBlocks;
        for (const auto& tile : field) {
            // A covered tile is dark but still shown, as when the row lies half across it. It is
            // hidden only if a covering tile has exactly the same x and y, as within a stack.
            bool covered = false;
            bool hidden = false;
            for (const auto& other : field) {
                if (!GameplayServices::blockVisualManager->Covers(*other, *tile)) continue;
                covered = true;
                hidden = hidden || other->object().position().xy() == tile->object().position().xy();
            }
            EXPECT_EQ(tile->isClickable(), !covered);
            EXPECT_EQ(tile->object().activeSelf(), !hidden);
            if (!hidden) EXPECT_EQ(tile->isInFrontVisually(), !covered);
        }
        EXPECT_THAT(SceneRoot().GetAllInChildren<BlockVisual>(true), SizeIs(field.size()));
    }

    static float TrayWidth() {
        return GameplayServices::blockBoard->spriteRenderer->size().x - Gameplay_BlockBoard::kRimWidth;
    }
    static float FirstSlotX() { return GameplayServices::blockBoard->blockPos0->position().x; }
};

TEST_F(PreboostersTest, AChoicePlaysInOrderAndLastsOneLevel) {
    ChooseAll();
    Open(LayeredStage);
    EXPECT_THAT(AwaitPlay(), ElementsAre("Tornado", "PlusOne", "YinYang"));
    // The extra slot widens the tray from 14 to 16. The tray stays centred, so its first slot
    // moves left by half of that, from -6 to -7.
    EXPECT_FLOAT_EQ(TrayWidth(), 16);
    EXPECT_FLOAT_EQ(FirstSlotX(), -7);
    EXPECT_EQ(AnalyticsLevelCompletionEventTracker::GetPreboosterUsedPerLevel(Prebooster::tornado), 1);

    // Started again without a new choice. Six tiles of every face show that neither the tornado
    // nor the yin-yang has run this time.
    game().StartLevel();
    AwaitDeal();
    EXPECT_FALSE(preboosters().isPlusOneActive());
    EXPECT_FLOAT_EQ(TrayWidth(), 14);
    EXPECT_FLOAT_EQ(FirstSlotX(), -6);
    EXPECT_THAT(FaceCounts(), Each(Pair(_, 6)));
}

TEST_F(PreboostersTest, OtherModesLeaveTheChoiceForLater) {
    Play(Stage("AAA"));
    ChooseAll();
    Gameplay_GameManager::gameMode = GameMode::Daily;
    // Called directly, without a new level. Daily must leave the selection untouched, since the
    // challenge below takes up all three without choosing again.
    game().OnBeforeLevelStart();
    EXPECT_FALSE(preboosters().isPlusOneActive() || preboosters().isYinYangActive() || preboosters().isTornadoActive());

    Gameplay_GameManager::gameMode = GameMode::ChallengeLevel;
    game().OnBeforeLevelStart();
    EXPECT_TRUE(preboosters().isPlusOneActive() && preboosters().isYinYangActive() && preboosters().isTornadoActive());
}

TEST_F(PreboostersTest, TheTornadoTakesWholeTriplesFromAnyDepth) {
    Random::Seed(7);
    Choose({Prebooster::tornado});
    Open(LayeredStage);
    AwaitPlay();
    // Two faces have lost a triple each, 24 tiles down to 18. Which faces they are is up to
    // chance, hence the comparison without order.
    EXPECT_THAT(FaceCounts(), UnorderedElementsAre(Pair(_, 3), Pair(_, 3), Pair(_, 6), Pair(_, 6)));
    ExpectSoundField();

    // The second stage takes nine more tiles, 18 down to 9. Each face must still divide by three,
    // or the rest couldn't be cleared.
    preboosters().UsePreboostersStage2();
    Run(6);
    EXPECT_THAT(blocks().allBlocks, SizeIs(9));
    for (const auto& [face, count] : FaceCounts()) EXPECT_EQ(count % 3, 0);
    ExpectSoundField();
}

TEST_F(PreboostersTest, TheTornadoCanBeTriedOnSingleTilesUntilNoneIsLeft) {
    Play(LayeredStage());
    Gameplay_PreboosterTornadoManager& tornado = *preboosters().preboosterTornadoManager;
    // One tile from the bottom of a stack and one from the row. They leave the board's list first,
    // so that from here on they belong to the tornado alone.
    tornado.allBlocks = {tiles[0], tiles[15]};
    for (const auto& tile : tornado.allBlocks) std::erase(blocks().allBlocks, tile);
    // Three calls for two tiles: the last finds nothing to take and must do no harm.
    for (int i = 0; i < 3; ++i) tornado.SuckRandom();
    Run(2);
    EXPECT_FALSE(tiles[0] || tiles[15]);
    ExpectSoundField();
}

TEST_F(PreboostersTest, TheYinYangMergesTwoFacesAndPutsEveryTileBack) {
    Play(LayeredStage());
    std::vector<Vec3> places;
    for (const auto& tile : tiles) places.push_back(tile->object().position());

    preboosters().UseYinYang(false);
    Run(5);
    // The map is ordered by face, and the yin-yang's sorts last. Two faces of six have become its
    // twelve.
    EXPECT_THAT(FaceCounts(), ElementsAre(Pair(_, 6), Pair(_, 6), Pair(TileFace::kYinYang, 12)));
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        EXPECT_EQ(tiles[i]->object().position(), places[i]);
        // Only a covered tile in the deck may have its renderer switched off.
        EXPECT_EQ(tiles[i]->tileRenderer->enabled(), !tiles[i]->isInDeck || tiles[i]->isInFront());
    }
    ExpectSoundField();
}

TEST_F(PreboostersTest, ATinyStageStillStartsAndCanBeWon) {
    ChooseAll();
    Open([] { return Stage("AAABBB"); });
    // The tornado leaves three tiles of one face, and the yin-yang, which merges two faces, has no
    // show.
    EXPECT_THAT(AwaitPlay(), ElementsAre("Tornado", "PlusOne"));
    // Taps go by index into tiles, so the list is taken anew from what is left on the board.
    tiles = blocks().allBlocks;
    ASSERT_THAT(tiles, SizeIs(3));
    Tap({0, 1, 2});
    Run();
    EXPECT_EQ(executor().completions, 1);
}

TEST_F(PreboostersTest, ARestartEndsTheShowAndLeavesNothingOfIt) {
    Open(LayeredStage);
    // Each moment falls within the opening shows, as the assertion on StartingGame makes sure. The
    // choice is made anew in every pass because starting a level uses it up, and the restart,
    // having none, must give the plain tray and all 24 tiles.
    for (const double seconds : {2.5, 5.5, 7.5}) {
        ChooseAll();
        game().StartLevel();
        Run(seconds);
        ASSERT_EQ(game().gameState(), GameState::StartingGame);
        game().StartLevel();
        Run(8);
        EXPECT_FLOAT_EQ(TrayWidth(), 14);
        EXPECT_THAT(FaceCounts(), ElementsAre(Pair(0, 6), Pair(1, 6), Pair(2, 6), Pair(3, 6)));
        ExpectSoundField();
    }
}

}  // namespace
}  // namespace kio
