#pragma once

#include <algorithm>
#include <map>
#include <string>

#include "core/scenes/scene_transition_manager.h"
#include "core/services/services.h"
#include "core/time/timer_manager.h"
#include "data/rules/economy_rules.h"
#include "data/rules/rules.h"
#include "data/user/user.h"
#include "drive/board_player.h"
#include "gameplay/board/field/blocks_manager.h"
#include "gameplay/board/levels/level_loader.h"
#include "gameplay/board/root/game_manager.h"
#include "gameplay/board/root/gameplay_services.h"
#include "gameplay/board/tiles/block_visual.h"
#include "gameplay/flow/lose/lose_panel.h"
#include "gameplay/modes/shared/timed_executor.h"
#include "platform/text/enum_names.h"
#include "support/game_test.h"
#include "support/stand_ins.h"
#include "ui/popups/automatic_popups.h"

namespace kio {

/// The whole game past its start-up, where ads are watched at once. Level files in the user folder replace the
/// shipped ones.
class ModeTest : public GameTest {
protected:
    /// Offline, unless it is given a server.
    explicit ModeTest(const std::string& server = {}) {
        options.game.offline = server.empty();
        if (!server.empty()) options.game.server = server;
        ScriptStandIns(R"({"mediation": {"viewer": "Watches"}, "backfill": {"noFill": true}})");
        options.assetsDir = UserFolder::Path();
        Start();
        driver->Until([] { return User::isInitialized(); }, 60);
    }

    /// Waits until the home screen, past the start-up, has loaded.
    void ComeHome() {
        namespace Scenes = SceneTransitionManager;
        driver->Until([] { return Scenes::curFullyLoadedScene == Scenes::Scene::Home; }, 60);
    }

    void Play(GameMode mode, int level) { Do("level " + EnumName(mode) + " " + std::to_string(level)); }

    /// As "Try again" does.
    void Restart() {
        game().StartLevel();
        Do("autoplay 0");
    }

    /// A stage whose tiles lie side by side in rows of six, and cover nothing.
    static Json Flat(int tileCount, int faceCount) {
        Json places = Json::Array();
        for (int i = 0; i < tileCount; ++i) places.Add(Json::Object({{"x", i % 6 * 2 - 5}, {"y", i / 6 * -2}}));
        return Json::Object({{"blockPoses", places}, {"uniqueTileCount", faceCount}});
    }
    static void WriteLevel(const std::string& path, std::initializer_list<Json> stages) {
        Json list = Json::Array();
        for (const Json& stage : stages) list.Add(stage);
        Files::Write(UserFolder::File(path + ".json"), Json::Object({{"stages", list}}).Dump());
    }
    static void WriteLevel(int level, std::initializer_list<Json> stages) {
        WriteLevel("Levels/level_" + Rules::GetLevelId(level), stages);
    }

    void Tap(const Ref<BlockVisual>& tile) { driver->Tap(WindowPoint(*tile)); }

    /// Taps a tile of that face, and lets it arrive.
    void Take(int face) {
        const auto isWanted = [&](const auto& tile) { return tile->tileData.tileIndex == face && IsTappable(*tile); };
        const auto tile = std::ranges::find_if(field(), isWanted);
        Check(tile != field().end(), "no such tile to take");
        Tap(*tile);
        driver->Wait(1);
    }

    /// On a flat stage with enough faces.
    void FillTray() {
        for (const auto& [face, count] : CountByFace(field())) {
            for (int i = 0; i < 2 && !game().preventInput(); ++i) Take(face);
        }
    }

    void ClearStage() {
        const int stage = executor().curStage();
        while (executor().curStage() == stage && state() != GameState::GameWon) Do("autoplay 1");
    }

    bool RunUntilHalted(double seconds) {
        return driver->Until([] { return game().preventInput(); }, seconds);
    }

    /// Takes the lose panel's continue, free of charge.
    void Continue() {
        driver->Wait(1.5);
        Shown<GameLosePanel>()->PlayOn();
        Check(driver->Until([] { return !Shown<GameLosePanel>(); }, 10), "the lose panel stays");
    }

    static std::map<int, int> CountByFace(const BlockList& tiles) {
        std::map<int, int> counts;
        for (const auto& tile : tiles) ++counts[MatchingFace(*tile)];
        return counts;
    }

    template <class T>
    static Ref<T> Shown() {
        return SceneRoot().GetInChildren<T>();
    }
    template <class T = StagedExecutor>
    static T& executor() {
        return *game().gameModeExecutor.As<T>();
    }
    static User& user() { return User::cur(); }
    static Gameplay_GameManager& game() { return *GameplayServices::gameManager; }
    static GameState state() { return game().gameState(); }
    static BlockList& field() { return GameplayServices::blocksManager->allBlocks; }
    static BlockList& tray() { return GameplayServices::blocksManager->blocksOnBoard; }
    static int winCoins() { return Rules::gameEconomy->winRewardCoin; }
};

}  // namespace kio
