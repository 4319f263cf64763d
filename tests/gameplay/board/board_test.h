/*
 * Deals one hand-written stage into the real gameplay scene, lets a test tap its tiles, and reads
 * the outcome back as letters and deal positions. `Play` installs an executor factory through
 * `Open`, then `AwaitDeal` steps time until the deal is over and fills `tiles`, so the helpers
 * that take an index work only after it. That list is a snapshot whose positions never shift,
 * while the tray and the field are read live from the blocks manager. Taps go through the input
 * layer and take a frame each, so a test must call `Run` when it needs flights and matches to
 * finish.
 */
#pragma once

#include <string>
#include <vector>

#include "core/designer/template_tables.h"
#include "data/user/user.h"
#include "engine/canvas/camera.h"
#include "engine/input/input.h"
#include "engine/object/scene.h"
#include "gameplay/board/board_builder.h"
#include "gameplay/board/field/block_visual_manager.h"
#include "gameplay/board/field/blocks_manager.h"
#include "gameplay/board/levels/gameplay_utils.h"
#include "gameplay/board/root/game_manager.h"
#include "gameplay/board/root/game_mode_executor.h"
#include "gameplay/board/root/gameplay_services.h"
#include "gameplay/board/tiles/block_visual.h"
#include "gameplay/preboosters/preboosters_manager.h"
#include "support/services_test.h"

namespace kio {

/// Plays one given stage by the plain rules, and counts how it ends.
class PlainExecutor : public GameModeExecutor {
public:
    using GameModeExecutor::GenerateStageDataWithCustomBlocksRequiredToMatch;

    // Called on each start of the level, so a restart asks for the stage again. It must be set
    // before the first start, because calling an empty function throws.
    std::function<StageData()> readStage;
    int losses = 0;
    int completions = 0;

    // The stage is read only after the base start has finished. `PlayingStage` is set last, once
    // the drop-in and the preboosters have been awaited. An exception from `readStage` leaves
    // through this task before anything is dealt.
    Task<> StartLevel() override {
        co_await GameModeExecutor::StartLevel();
        const StageData stage = readStage();
        GameplayUtils::SetCamBoardAndBlocksParent(7, 0, stage);
        GameplayServices::gameManager->SetGameState(GameState::StartingGame);
        DealStage(stage);
        // Faces go to the tiles in deal order, single tiles first and then those of the decks, so
        // `customTileValues` needs an entry for each tile.
        SetFaces(stage.customTileValues);
        GameplayServices::gameManager->OnShowGameUI();
        co_await DropInStage();
        co_await GameplayServices::preboostersManager->UsePreboostersStage1();
        GameplayServices::gameManager->SetGameState(GameState::PlayingStage);
    }

    void LoseLevel() override {
        ++losses;
        GameplayServices::gameManager->SetGameState(GameState::LostGame);
    }
    void WinLevel() override { GameplayServices::gameManager->SetGameState(GameState::GameWon); }
    // There is just the one stage, so completing it wins the level at once.
    void OnStageCompleted() override {
        ++completions;
        WinLevel();
    }

    int GetPathOfSuccessLastValue() const override { return 0; }
    int GetCollectedGoldenTiles() const override { return 0; }
    int GetCollectedPearlTiles() const override { return 0; }
    bool DoesLoseLife() const override { return false; }
    bool DoesLoseWatersPath() const override { return false; }
};

/// The gameplay scene around a `PlainExecutor`, for a player past the tutorial. Faces are written as letters.
class BoardTest : public ServicesTest {
protected:
    // A test of the tutorial sets the level back to 1 before it calls `Play`.
    BoardTest() { User::cur().SetLevel(2); }

    /// In rows of seven that cover nothing, unless places are given.
    static StageData Stage(const std::string& faces, std::vector<Vec2> places = {}) {
        StageData stage;
        for (const char face : faces) {
            // The index is taken before the face is added, so it starts at 0. The eighth face has
            // i = 7 and lands at ((0 - 3) * 2, -1 * 2) = (-6, -2), the start of the second row.
            const int i = static_cast<int>(stage.customTileValues.size());
            stage.customTileValues.push_back(face - 'A');
            stage.blockPoses.push_back(Vec2(static_cast<float>(i % 7 - 3), static_cast<float>(-(i / 7))) * 2);
        }
        // Given places replace the whole grid. There may be fewer of them than faces when the test
        // adds decks, whose tiles take the remaining faces.
        if (!places.empty()) stage.blockPoses = std::move(places);
        return stage;
    }

    static void Open(std::function<StageData()> readStage, const WarningPrefabsSO& warnings = {}) {
        const BuildScope scope;
        BuildBoard(SceneRoot(), warnings);
        BuildPreboostersManager(SceneRoot());
        // `readStage` is captured by value, so it stays valid however late the factory is called,
        // and the factory can serve more than one start.
        BuildGameManager(SceneRoot())->gameModeExecutorPrefabs[GameMode::Normal] = [readStage](Object& parent) {
            const auto executor = parent.AddChild("Executor").Add<PlainExecutor>();
            executor->readStage = readStage;
            return executor;
        };
    }

    void Play(const StageData& stage, const WarningPrefabsSO& warnings = {}) {
        Open([stage] { return stage; }, warnings);
        AwaitDeal();
    }

    // Must be called again after a restart, since `tiles` would otherwise still name the previous
    // deal.
    void AwaitDeal() {
        Run(4);
        tiles = blocks().allBlocks;
    }

    static void Run(double seconds = 1) { StepFor(seconds); }

    /// A real touch, which takes one frame.
    static void Tap(const Object& target) {
        // The place is worked out at the moment of the tap, so a moving tile is touched where it
        // is now.
        Input::Press(WorldToScreen(target.position().xy()));
        Input::Release(WorldToScreen(target.position().xy()));
        StepFrame();
    }
    /// By their places in the deal, a frame apart.
    void Tap(std::initializer_list<int> indices) {
        for (const int index : indices) Tap(tiles[index]->object());
    }

    // The inverse of the letters in `Stage`: face 0 reads as A, face 2 as C.
    static std::string Faces(const BlockList& list) {
        std::string faces;
        for (const auto& tile : list) faces += static_cast<char>('A' + tile->tileData.tileIndex);
        return faces;
    }
    static std::string Tray() { return Faces(blocks().blocksOnBoard); }

    /// The places in the deal of the tiles that take a tap.
    std::vector<int> Tappable() const {
        // An entry turns null when its tile is destroyed after the deal, for instance by a match.
        // It is skipped, and the others keep their indices.
        std::vector<int> indices;
        for (int i = 0; i < static_cast<int>(tiles.size()); ++i) {
            if (tiles[i] && tiles[i]->isClickable()) indices.push_back(i);
        }
        return indices;
    }

    static Gameplay_GameManager& game() { return *GameplayServices::gameManager; }
    static Gameplay_BlocksManager& blocks() { return *GameplayServices::blocksManager; }
    static PlainExecutor& executor() { return *game().gameModeExecutor.As<PlainExecutor>(); }

    /// As dealt.
    BlockList tiles;
};

}  // namespace kio
