/*
 * Plays the arcade modes through the driver on one small level that each test writes itself, so
 * that tile counts, faces and rewards can be foreseen. A test calls Offer before Play starts a
 * mode, then taps tiles and reads the field, the tray and the game state. Where a test needs known
 * faces it sets them with SetTile after the start, once the deal is done. Demons, treasures and
 * fives open with the second stage, so tests of these modes put their real layout there and a stub
 * of three tiles first.
 */
#include "gameplay/modes/arcade/arcade.h"

#include "core/scenes/scene_transition_manager.h"
#include "gameplay/flow/win/win_panel.h"
#include "gameplay/modes/arcade/run_bar.h"
#include "gameplay/modes/mode_test.h"
#include "home/challenges/tab_challenges.h"

namespace kio {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

class ArcadeTest : public ModeTest {
protected:
    /// The one level that the arcade can draw from then on.
    static void Offer(const Json& first, const Json& second) {
        // With a single name in the list, whatever the arcade draws must be this level.
        Files::Write(UserFolder::File("easy_mid_levels.json"), R"(["only"])");
        WriteLevel("Levels/level_only", {first, second});
    }

    // A Play declared here hides the inherited ones, so the base call has to be qualified. Level
    // 30 is also what the test of a win expects to find unchanged.
    void Play(GameMode mode) { ModeTest::Play(mode, 30); }

    // Reads the raw tileIndex in list order, so a test can check positions as well as faces.
    static std::vector<int> Faces(const BlockList& tiles) {
        std::vector<int> faces;
        for (const auto& tile : tiles) faces.push_back(tile->tileData.tileIndex);
        return faces;
    }

    // Takes a pointer to one of the tile's bool members and counts the tiles still on the field
    // that have it set; tiles in the tray are left out.
    static int Count(bool TileData::* flag) {
        return static_cast<int>(std::ranges::count_if(field(), [&](const auto& tile) { return tile->tileData.*flag; }));
    }
};

TEST_F(ArcadeTest, EachModeDealsItsOwnStages) {
    // The counts divide unevenly on purpose: 15 and 27 are cut down to whole matches, giving 14
    // and 26 for pairs, 12 and 24 for quadruplets, and 25 for fives.
    Offer(Flat(15, 2), Flat(27, 4));
    const struct {
        GameMode mode;
        int slots;
        /// Of each stage: tiles, faces.
        std::vector<std::pair<int, int>> stages;
    } cases[] = {
        {GameMode::KioChallenge, 6, {{15, 2}, {27, 5}}},
        {GameMode::KioPairs, 7, {{14, 5}, {26, 8}}},
        {GameMode::KioQuadruplets, 8, {{12, 2}, {24, 2}}},
        {GameMode::KioTricks, 7, {{15, 2}, {27, 4}}},
        {GameMode::KioDemons, 7, {{27, 4}}},
        {GameMode::KioFives, 7, {{25, 5}}},
    };
    for (const auto& [mode, slots, stages] : cases) {
        SCOPED_TRACE(EnumName(mode));
        Play(mode);
        EXPECT_EQ(GameplayServices::blocksManager->boardSize, slots);
        for (const auto& [tiles, faces] : stages) {
            EXPECT_THAT(field(), SizeIs(tiles));
            EXPECT_THAT(CountByFace(field()), SizeIs(faces));
            // Completes the stage without tapping; the wait lets the next stage be dealt, or the
            // win arrive after the last one.
            executor().OnStageCompleted();
            driver->Wait(2);
        }
        EXPECT_EQ(state(), GameState::GameWon);
    }
    // Some modes above dealt this stage with 5, 8 or 2 faces. The level as loaded must still say
    // 4, or one mode's change would leak into the next.
    EXPECT_EQ(LevelLoader::GetLevel("only").stages[1].uniqueTileCount, 4);

    // The level has two stages, yet clearing both brings a stage with index 2 instead of a win.
    Play(GameMode::KioOdyssey);
    ClearStage();
    ClearStage();
    EXPECT_EQ(executor().curStage(), 2);
}

TEST_F(ArcadeTest, AWinPaysItsRewardsAndMovesNothingElse) {
    Offer(Flat(3, 1), Flat(3, 1));
    Play(GameMode::KioChallenge);
    // Two coin entries, 7 and 5, must be added up to 12 on the panel and in the save, while the
    // undo between them stays out of the sum.
    GameModeExecutor_Arcade::rewards = {{RewardType::coin, 7}, {RewardType::undo, 2}, {RewardType::coin, 5}};
    const int gold = user().Gold();
    EXPECT_TRUE(Do("autoplay")["won"].AsBool());
    driver->Wait(2);
    EXPECT_EQ(Shown<GameWinPanel>()->goldAmount(), 12);
    EXPECT_EQ(User::LoadUserLocal()->Gold(), gold + 12);
    // Level, lives and chest progress belong to the journey, so an arcade win leaves them at their
    // values from before.
    EXPECT_EQ(user().level(), 30);
    EXPECT_EQ(user().Lifes(), 5);
    EXPECT_EQ(user().chestProgress.levelChestProgress, 0);
}

TEST_F(ArcadeTest, ALevelFileThatCannotBeReadGivesTheTicketsBack) {
    // Four tiles cannot be split into matches of three, which makes this level unreadable.
    Offer(Flat(3, 1), Flat(4, 2));
    user().SetLevel(30);
    user().challengesData.SetTickets(10);
    AutomaticPopups::held = true;
    ComeHome();
    const auto card = SceneRoot().GetInChildren<Menu_ChallengeItem>(true);
    ASSERT_TRUE(card);
    card->OnClick();
    // Makes sure that the click did take tickets; otherwise the final count of 10 would prove
    // nothing.
    ASSERT_LT(user().challengesData.Tickets(), 10);
    Do("until PopupOk");
    EXPECT_THAT(Log::TakeErrors(), ElementsAre(HasSubstr("left over")));
    Do("tap PopupOk/JuicyButton\nwait 3");
    EXPECT_EQ(SceneTransitionManager::curScene, SceneTransitionManager::Scene::Home);
    EXPECT_EQ(user().challengesData.Tickets(), 10);
    EXPECT_EQ(User::LoadUserLocal()->challengesData.Tickets(), 10);
}

TEST_F(ArcadeTest, MysteryAndWinterDressTheirShareOfTiles) {
    Offer(Flat(15, 2), Flat(45, 4));
    Play(GameMode::KioMystery);
    EXPECT_EQ(Count(&TileData::isQuestionMark), 9);
    // A hidden tile can be tapped like others, and it shows its face once it is in the tray.
    Tap(*std::ranges::find_if(field(), [](const auto& tile) { return tile->tileData.isQuestionMark; }));
    EXPECT_FALSE(tray().at(0)->tileData.isQuestionMark);

    // 1.5 and 4.5 go to their even neighbours.
    Play(GameMode::KioWinter);
    EXPECT_EQ(Count(&TileData::isFrozen), 2);
    ClearStage();
    EXPECT_EQ(Count(&TileData::isFrozen), 4);
}

TEST_F(ArcadeTest, ATrickPassesThreeFacesOnFromLeftToRight) {
    // The last tile covers the two before it, and the first is the one to tap.
    const Json stage = Json::Parse(R"({"blockPoses": [{"x":-6,"y":0}, {"x":-4,"y":0}, {"x":6,"y":0},
                                                      {"x":-1,"y":0}, {"x":1,"y":0}, {"x":0,"y":1}]})");
    Offer(stage, stage);
    Play(GameMode::KioTricks);
    // Leaves four tiles: the one at x 6, the covered pair at -1 and 1, and the tile above them at
    // 0. Faces are set after these taps, since tricks could have moved them.
    for (int i = 0; i < 2; ++i) {
        Tap(field()[0]);
        driver->Wait(1);
    }
    for (int i = 0; i < 4; ++i) field()[i]->SetTile(10 + i);
    const Vec3 place = field()[1]->object().position();

    // The tap removes face 10. From left to right the rest hold 11, 13 and 12; each face moves one
    // place right and the last wraps round to the left, giving 12, 11 and 13. In field order, with
    // the covering tile last, that reads 12, 13, 11.
    Tap(field()[0]);
    // Input is held while the trick runs, and given back when it ends.
    EXPECT_EQ(state(), GameState::Halted);
    driver->Wait(1);
    EXPECT_EQ(state(), GameState::PlayingStage);
    EXPECT_THAT(Faces(field()), ElementsAre(12, 13, 11));
    EXPECT_EQ(field()[0]->object().position(), place);

    // Two tiles are too few for a trick.
    Tap(field()[2]);
    EXPECT_EQ(state(), GameState::PlayingStage);
}

TEST_F(ArcadeTest, ATrickNeverUndoesALoss) {
    // A row of nine, three of them under tiles of the row above.
    Json places = Json::Array();
    for (int x = -8; x <= 8; x += 2) places.Add(Json::Object({{"x", x}, {"y", 0}}));
    for (const int x : {-5, 0, 5}) places.Add(Json::Object({{"x", x}, {"y", 1}}));
    const Json stage = Json::Object({{"blockPoses", places}, {"uniqueTileCount", 4}});
    Offer(stage, stage);
    Play(GameMode::KioTricks);
    // Twelve different faces rule out a match, so seven taps are sure to fill the seven slots.
    for (int i = 0; i < 12; ++i) field()[i]->SetTile(10 + i);
    // Finds the tile nearest to a place. Faces move with each trick and indices shift with each
    // tap, so only the place names a tile reliably.
    const auto at = [](int x, int y) {
        return *std::ranges::min_element(field(), {}, [&](const auto& tile) {
            return (tile->object().localPosition().xy() - Vec2(static_cast<float>(x), static_cast<float>(y))).Length();
        });
    };
    // The tile at (-5, 1) must go before those at -6 and -4, which lie under it.
    for (const auto& [x, y] : {std::pair(-8, 0), {-2, 0}, {2, 0}, {8, 0}, {-5, 1}, {-6, 0}, {-4, 0}}) {
        Tap(at(x, y));
        driver->Wait(1);
    }
    // The last tap filled the tray, and its trick ended after the loss.
    EXPECT_EQ(state(), GameState::LostGame);
    EXPECT_TRUE(Shown<GameLosePanel>());
}

TEST_F(ArcadeTest, ADemonPullsATileUnlessItHasFilledTheTray) {
    Offer(Flat(3, 1), Flat(36, 12));
    Play(GameMode::KioDemons);
    EXPECT_EQ(CountByFace(field())[TileFace::kDemon], 3);
    // Gives the tiles different faces, so that nothing matches and the tray only grows.
    for (int i = 0; i < 36; ++i) field()[i]->SetTile(i == 0 ? TileFace::kDemon : i);
    Take(TileFace::kDemon);
    // The demon itself and the tile that it pulled in.
    EXPECT_THAT(tray(), SizeIs(2));

    // Two tiles and these four make six. The second demon is the seventh and fills the tray, so it
    // pulls nothing and the level is lost.
    for (int i = 0; i < 4; ++i) Take(field()[0]->tileData.tileIndex);
    field()[0]->SetTile(TileFace::kDemon);
    Take(TileFace::kDemon);
    EXPECT_THAT(tray(), SizeIs(7));
    EXPECT_EQ(state(), GameState::LostGame);
}

TEST_F(ArcadeTest, TreasuresPayAsTheyAreMatched) {
    Offer(Flat(3, 1), Flat(21, 4));
    Play(GameMode::KioTreasures);
    // The 21 tiles make seven matches, and five of them are coins.
    EXPECT_EQ(CountByFace(field())[TileFace::kCoin], 15);
    const int gold = user().Gold();
    const int undos = user().GetBoosterAmount(Booster::undo);
    for (const int face : {TileFace::kCoin, TileFace::kUndo}) {
        for (int i = 0; i < 3; ++i) Take(face);
    }
    // Three coin tiles pay 3 gold, while three undo tiles pay a single booster.
    EXPECT_EQ(user().Gold(), gold + 3);
    EXPECT_EQ(user().GetBoosterAmount(Booster::undo), undos + 1);
}

TEST_F(ArcadeTest, AStageWithFewMatchesIsAllTreasure) {
    Offer(Flat(3, 1), Flat(6, 2));
    Play(GameMode::KioTreasures);
    EXPECT_EQ(CountByFace(field())[TileFace::kCoin], 6);
}

TEST_F(ArcadeTest, FivesGathersDifferentFacesAtTheLeft) {
    Offer(Flat(3, 1), Flat(30, 2));
    Play(GameMode::KioFives);
    for (int i = 0; i < 30; ++i) field()[i]->SetTile(i % 5);
    for (const int face : {0, 0, 1, 2}) Take(face);
    // The second 0 repeats a face and stays at the right; 1 and 2 are put in before it, beside the
    // first 0.
    EXPECT_THAT(Faces(tray()), ElementsAre(0, 1, 2, 0));
    for (const int face : {3, 4}) Take(face);
    EXPECT_THAT(Faces(tray()), ElementsAre(0));
    // The tray holds one 0. Six more tiles of just two faces fill it to seven without five
    // different ones, so it is lost.
    for (const int face : {1, 0, 1, 0, 1, 0}) Take(face);
    EXPECT_EQ(state(), GameState::LostGame);
}

TEST_F(ArcadeTest, RunsEarnTimeByTheTileOrByTheMatchAndEndWithoutIt) {
    Offer(Flat(9, 1), Flat(3, 1));
    for (const GameMode mode : {GameMode::KioRun, GameMode::KioDiscipline}) {
        SCOPED_TRACE(EnumName(mode));
        Play(mode);
        const auto bar = Shown<Gameplay_KioRunBar>();
        driver->Until([&] { return bar->curTime() < 4; }, 5);
        Take(0);
        // Take lasts about a second. The time falls from 4 to 3 in discipline, where one tile
        // earns nothing, but rises in the run, where each tile pays.
        EXPECT_NEAR(bar->curTime(), mode == GameMode::KioRun ? 6.2 : 3, 0.2);
        Take(0);
        Take(0);
        // In discipline two more seconds would leave about 1; the finished match lifts that to
        // 4.2.
        EXPECT_NEAR(bar->curTime(), mode == GameMode::KioRun ? 7.2 : 4.2, 0.2);

        ASSERT_TRUE(RunUntilHalted(9));
        EXPECT_EQ(state(), GameState::LostGame);
        Continue();
        driver->Wait(0.3);
        EXPECT_GT(bar->curTime(), 7);
    }
    // Both runs were lost by time, and neither loss is reported under this event.
    EXPECT_THAT(AnalyticsEvents("c_fail_Arcade"), SizeIs(0));
}

TEST_F(ArcadeTest, TheDriverReportsTheBoardItTaps) {
    Offer(Flat(6, 2), Flat(3, 1));
    Play(GameMode::KioChallenge);
    const Json tile = Do("board")["field"].items().at(2);
    // Checked first, since a tap on a covered tile would leave the board as it was.
    EXPECT_TRUE(tile["tappable"].AsBool());
    const Json board = Do("tap " + tile["x"].Dump() + " " + tile["y"].Dump() + "\nboard");
    EXPECT_EQ(board["state"].AsString(), "PlayingStage");
    EXPECT_THAT(board["field"].items(), SizeIs(5));
    EXPECT_THAT(board["tray"].items(), ElementsAre(tile["face"]));
}

}  // namespace
}  // namespace kio
