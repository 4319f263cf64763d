/*
 * Plays small hand-made stages and checks the order of the tiles in the tray, when matches leave
 * it, and when a stage is won or lost. Stage() makes one tile per letter, tiles[i] is the i-th of
 * them, and Tray() reads the faces back as a string. The tray's contents change with the tap
 * itself, while the movement needs Run() to catch up, so many checks come in pairs, before and
 * after it. The tests at the end measure drawing instead.
 */
#include <algorithm>
#include <cstdio>
#include <ctime>

#include "board_test.h"
#include "engine/assets/assets.h"
#include "engine/assets/atlas.h"
#include "engine/canvas/drawing.h"
#include "gameplay/board/boosters/discard_button.h"
#include "gameplay/board/boosters/undo_button.h"
#include "gameplay/board/field/block_board.h"
#include "gameplay/board/hud/stage_bar.h"

namespace kio {
namespace {

using TrayTest = BoardTest;
using testing::ElementsAre;

TEST_F(TrayTest, ATileMovesInTheFrameOfItsTapAndLandsBesideItsTwin) {
    Play(Stage("ABAC"));
    const Vec2 before = tiles[0]->object().position().xy();
    Tap({0});
    EXPECT_LT(tiles[0]->object().position().y, before.y - 0.1f);

    // B goes in, then the second A takes the place beside the first and pushes B on: AB becomes
    // AAB. Slots are 2 units apart, so tile 2 lands at +2 and tile 1 at +4.
    Tap({1, 2});
    EXPECT_EQ(Tray(), "AAB");
    Run(0.4);
    const Vec2 first = GameplayServices::blockBoard->blockPos0->position().xy();
    EXPECT_NEAR(Distance(tiles[2]->object().position().xy(), first + Vec2(2, 0)), 0, 1e-3);
    EXPECT_NEAR(Distance(tiles[1]->object().position().xy(), first + Vec2(4, 0)), 0, 1e-3);
}

TEST_F(TrayTest, AMatchGoesWhenItsLastTileLandsAndTheRestCloseUp) {
    Play(Stage("AABAC"));
    Tap({0, 1, 2});
    Run();
    Tap({3});
    // The match still counts as part of the tray until its last tile has landed. After Run(), B
    // closes up from the fourth slot to the first, at x -6.
    EXPECT_EQ(Tray(), "AAAB");
    Run();
    EXPECT_EQ(Tray(), "B");
    EXPECT_FALSE(tiles[0]);
    EXPECT_NEAR(tiles[2]->object().position().x, -6, 1e-3);
    EXPECT_EQ(game().gameState(), GameState::PlayingStage);
}

TEST_F(TrayTest, FrozenTilesAndPressesThatSlideOffSendNothing) {
    Play(Stage("AB"));
    tiles[0]->tileData.isFrozen = true;
    Tap({0});
    Input::Press(WorldToScreen(tiles[1]->object().position().xy()));
    Run(0.3);
    EXPECT_LT(tiles[1]->visual->localScale().x, 0.95f) << "squashed under the finger";
    Input::Release({1, 1});
    Run();
    EXPECT_EQ(Tray(), "");
    EXPECT_FLOAT_EQ(tiles[1]->visual->localScale().x, 1);
}

TEST_F(TrayTest, AQuickTapIsFeltAsASquashThatSpringsBackInFlight) {
    Play(Stage("AB"));
    Tap({0});
    EXPECT_LT(tiles[0]->visual->localScale().x, 0.95f) << "pressed and let go in one frame";
    Run(0.3);
    EXPECT_NEAR(tiles[0]->visual->localScale().x, 1, 0.02f);
    EXPECT_EQ(Tray(), "A");
}

TEST_F(TrayTest, TapsGoOnWhileAMatchFliesUntilSevenTilesAreLeftOver) {
    Play(Stage("BCDEAAAFGHI"));
    // All nine go in without a frame between them. Three are the match of As, so six are left over
    // and play goes on.
    for (int i = 0; i < 9; ++i) tiles[i]->AddToBoard();
    EXPECT_EQ(Tray(), "BCDEAAAFG");
    EXPECT_EQ(game().gameState(), GameState::PlayingStage);

    Tap({9, 10});
    Run();
    EXPECT_EQ(Tray(), "BCDEFGH");
    EXPECT_EQ(executor().losses, 1);
}

TEST_F(TrayTest, TheWinIsLockedWhileTheLastTwoMatchesFlyAndComesOnce) {
    Play(Stage("ABABAB"));
    Tap({0, 1, 2, 3, 4});
    EXPECT_EQ(game().gameState(), GameState::PlayingStage);
    Tap({5});
    EXPECT_EQ(game().gameState(), GameState::WinningGame);
    Run();
    EXPECT_EQ(executor().completions, 1);
    EXPECT_THAT(GameplayServices::blockVisualManager->blocksData, testing::IsEmpty());
}

TEST_F(TrayTest, ALossThatWaitsForAMovingFieldTileComesWhenThatLands) {
    // Tile 7 lies far off at y 40, so after the undo it is still on its way back when F and G
    // bring the tray from five tiles to seven.
    Play(Stage("ABCDEFGH", {{-6, 0}, {-4, 0}, {-2, 0}, {0, 0}, {2, 0}, {4, 0}, {6, 0}, {6, 40}}));
    Tap({0, 1, 2, 3, 4, 7});
    Run(2);
    GameplayServices::undoButton->Undo();
    Tap({5, 6});
    Run(0.5);
    EXPECT_EQ(game().gameState(), GameState::LosingGame);
    Run();
    EXPECT_EQ(executor().losses, 1);
}

TEST_F(TrayTest, ARestartLeavesNothingOfTheLastAttempt) {
    Play(Stage("AAABCD"));
    Tap({3});
    GameplayServices::discardButton->Discard();
    executor().playOnUsed = 2;
    Tap({0, 1, 2});
    while (executor().removingTweenCount() == 0) StepFrame();

    game().StartLevel();
    Run(0.2);
    game().StartLevel();
    AwaitDeal();
    EXPECT_EQ(executor().playOnUsed, 0);
    EXPECT_EQ(Tray(), "");
    EXPECT_THAT(Tappable(), ElementsAre(0, 1, 2, 3, 4, 5));
    EXPECT_EQ(SceneRoot().GetAllInChildren<BlockVisual>(true).size(), 6u);
}

// Also the board's benchmark: in the release preset, the times that it prints are our own work in a frame.
// Each tile is drawn whole before the next, so a face on a second page would cost two draw calls a tile.
TEST_F(TrayTest, AllTileArtFitsOnOnePage) {
    const AtlasPtr atlas = Atlas::Load(Assets::ShippedRoot() + "/atlases/tiles");
    for (const std::string& name : atlas->Names()) {
        EXPECT_EQ(atlas->Find(name)->texture, atlas->Find("body")->texture) << name;
    }
}

TEST_F(TrayTest, ThreeHundredTilesArePlayedToTheEndWithinTwelveDrawCalls) {
    std::string faces;
    std::vector<Vec2> places;
    for (int i = 0; i < 300; ++i) {
        // A layer is 42 tiles, 7 by 6. Odd layers are moved by 1 and each further pair of layers
        // by 0.01, so no two tiles share a place: tile 299, in layer 7, has a shift of 1.03 and
        // lies at (5.03, 1.03).
        const float shift = static_cast<float>(i / 42 % 2) + static_cast<float>(i / 84) / 100;
        faces += static_cast<char>('A' + i / 3 % 20);
        places.emplace_back(static_cast<float>(i % 7 * 2 - 6) + shift, static_cast<float>(i / 7 % 6 * -2) + shift);
    }
    Play(Stage(faces, places));
    GameplayServices::stageBar->SetWithTimer(2, 0, 2, 600);

    std::vector<double> frameMs;
    int drawCalls = 0;
    for (int frame = 0; frame < 300 * 6; ++frame) {
        const std::clock_t began = std::clock();
        if (frame % 6 == 0) {
            // From the last tile to the first. Tiles 299, 298 and 297 share a face, so every third
            // tap completes a match and the tray does not fill up. Tap() steps its own frame.
            Tap({299 - frame / 6});
        } else {
            StepFrame();
        }
        BuildDrawList();
        frameMs.push_back(1000.0 * static_cast<double>(std::clock() - began) / CLOCKS_PER_SEC);
        drawCalls = std::max(drawCalls, LastDrawStats().drawCalls);
    }
    Run();
    EXPECT_EQ(executor().completions, 1);
    EXPECT_LE(drawCalls, 12);

    // While the board is still nearly full.
    frameMs.resize(300);
    // Index 296 is the 99th percentile, as 297 of the 300 values are at or below it. The times are
    // printed, not checked.
    std::ranges::sort(frameMs);
    std::printf("median %.2f ms, 99th percentile %.2f ms, %d draw calls\n", frameMs[150], frameMs[296], drawCalls);
}

}  // namespace
}  // namespace kio
