/*
 * Checks how level files are read and refused, and how a stage is trimmed, measured and fitted to
 * the screen. The loading tests write small files into the user folder. The layout tests compare
 * the bounds of tiles and tray with the camera's view, both when a level starts and when the
 * window changes under a running one.
 */
#include "board_test.h"
#include "core/scenes/scene_transition_manager.h"
#include "engine/assets/assets.h"
#include "engine/canvas/renderers.h"
#include "engine/canvas/screen.h"
#include "engine/input/input.h"
#include "gameplay/board/field/block_board.h"
#include "gameplay/board/levels/level_loader.h"
#include "platform/storage/files.h"

namespace kio {
namespace {

using LevelsTest = BoardTest;

TEST_F(LevelsTest, BadFilesAreRefusedAndAMissingSecondStageIsEmpty) {
    // Makes the files written below findable by name, like the levels that come with the game.
    Assets::AddRoot(UserFolder::Path());
    // Besides broken and empty files, the list has a deck count just under the largest 32-bit
    // integer, which must be refused before anything is sized by it, and a stage of a single tile.
    for (const char* text : {"{", "{}", R"({"stages":[{"decks":[{"deckCount":2147483646}]}]})", R"({"stages":[{}]})",
                             R"({"stages":[{"blockPoses":[{"x":0,"y":0}],"customTiles":true}]})",
                             R"({"stages":[{"blockPoses":[{"x":0,"y":0}]}]})"}) {
        Files::Write(UserFolder::File("bad.json"), text);
        EXPECT_THROW(LevelLoader::GetLevelAt("bad"), LevelFileError) << text;
    }
    Files::Write(UserFolder::File("short.json"), R"({"stages":[{"decks":[{"deckCount":3}]}]})");
    // The file holds one stage, yet asking for the second finds an entry with no tiles, so callers
    // need not check how many there are.
    EXPECT_EQ(TileCountOf(LevelLoader::GetLevelAt("short").stages.at(1)), 0);

    EXPECT_TRUE(LevelLoader::IsDailyExists(2025, 3, 5));
    EXPECT_FALSE(LevelLoader::IsDailyExists(2025, 2, 30));
    // The date becomes a name of month and day with two digits each. Equal addresses show that
    // both calls share one loaded level.
    EXPECT_EQ(&LevelLoader::GetLevelDaily(2025, 3, 5), &LevelLoader::GetLevelDaily("03_05"));
}

TEST_F(LevelsTest, AMissingLevelIsLoggedToldAndLeadsHome) {
    Scenes::Define(1, {"Home", [](Object& root) { root.AddChild("Camera").Add<Camera>(); }});
    // The loader throws while the executor is starting the level, so the error has to be caught in
    // the game's own flow and must not reach the test.
    Open([] { return LevelLoader::GetLevel("nowhere").stages[0]; });
    Run(3);
    EXPECT_THAT(Log::TakeErrors(), testing::ElementsAre(testing::HasSubstr("level_nowhere")));
    EXPECT_TRUE(GameplayServices::instance) << "until the player has been told";
    // Closes the message to the player. Only then does the way home begin.
    Input::PressKey(Key::Back);
    Run(3);
    EXPECT_EQ(SceneTransitionManager::curFullyLoadedScene, SceneTransitionManager::Scene::Home);
    EXPECT_FALSE(GameplayServices::instance);
}

TEST_F(LevelsTest, TrimmingDropsTheFirstSingleTilesOnly) {
    StageData stage = Stage("ABCDEFGHI");
    stage.decks = {{DeckDir::Down, 4, {}}};
    const StageData trimmed = PlainExecutor::GenerateStageDataWithCustomBlocksRequiredToMatch(stage, 5);
    // Nine single tiles and a deck of four make 13. The single tiles at 0 to 2 go, which leaves
    // six and the whole deck, 10 in all.
    EXPECT_EQ(TileCountOf(trimmed), 10);
    EXPECT_EQ(trimmed.blockPoses.front(), stage.blockPoses[3]);
}

TEST_F(LevelsTest, TheBoundsOfAStageFollowItsDecks) {
    EXPECT_EQ(GameplayUtils::GetBlocksRect({}, {{DeckDir::Down, 4, {2, 3}}}), Rect::FromCorners({-1, -1.24f}, {3, 4}));
    // A tile reaches 1 beyond its centre, and the sixth of the deck lies 5 * 0.24 = 1.2 to the
    // left, so the edge is at 5 - 1.2 - 1 = 2.8.
    EXPECT_FLOAT_EQ(GameplayUtils::GetBlocksRect({{5, 5}}, {{DeckDir::Left, 6, {5, 5}}}).x, 2.8f);
}

TEST_F(LevelsTest, EveryStageFitsBetweenTheTitleAndTheTrayAtEveryShape) {
    Play(Stage("A"));
    const std::vector<StageData> stages{Stage("A"), Stage("AB", {{-7, -4}, {7, 14}})};
    for (const int height : {720, 960, 1260}) {
        Screen::SetWindowSize(540, height);
        // Both stages share one camera, but each gets its own height for the parent of its tiles.
        const auto parentYs = GameplayUtils::SetCamBoardAndBlocksParent(7, 0, stages);
        const Rect view = GameplayUtils::cam()->view();
        const Rect tray = GameplayServices::blockBoard->spriteRenderer->bounds();
        EXPECT_GE(GameplayUtils::cam()->orthographicSize(), 15);
        EXPECT_NEAR(tray.y, GameplayServices::gameplayFrameBottom->position().y, 1e-3);
        for (std::size_t i = 0; i < stages.size(); ++i) {
            const Rect bounds = GameplayUtils::GetBlocksRect(stages[i].blockPoses, {});
            EXPECT_LE(bounds.xMax(), view.xMax());
            // `GetBlocksRect` knows nothing of the parent, so its height is added before comparing
            // with places in the world. The small tolerance absorbs rounding.
            EXPECT_LE(bounds.yMax() + parentYs[i], GameplayServices::gameplayFrameTop->position().y + 1e-3);
            EXPECT_GE(bounds.y + parentYs[i], tray.yMax() + 3 - 1e-3);
        }
    }
}

TEST_F(LevelsTest, TheTrayKeepsOffTheSidesOfTheTallestScreen) {
    // Set before the level starts, so this checks the first layout and not an adjustment to a new
    // shape.
    Screen::SetWindowSize(540, 1260);
    Play(Stage("A"));
    EXPECT_LT(GameplayServices::blockBoard->spriteRenderer->bounds().xMax(),
              GameplayUtils::cam()->view().xMax() - 0.15f);
}

TEST_F(LevelsTest, ARunningLevelStaysInViewWhenTheWindowChangesShape) {
    Play(Stage("AB", {{-7, -4}, {7, 10}}));
    for (const int height : {1260, 720}) {
        Screen::SetWindowSize(540, height);
        // One frame has to be enough for the new layout.
        StepFrame();
        // Tile 1 is the top right one, and a tile reaches 1 beyond its centre, so this is the
        // corner that would leave the view first.
        const Vec3 corner = tiles[1]->object().position() + Vec3(1, 1);
        EXPECT_LE(corner.x, GameplayUtils::cam()->view().xMax());
        EXPECT_LE(corner.y, GameplayServices::gameplayFrameTop->position().y + 1e-3);
        EXPECT_NEAR(GameplayServices::blockBoard->spriteRenderer->bounds().y,
                    GameplayServices::gameplayFrameBottom->position().y, 1e-3);
    }
}

}  // namespace
}  // namespace kio
