// Commands that start, read and play a level.
#include <algorithm>

#include "app/catalogue/sample_level.h"
#include "core/scenes/scene_transition_manager.h"
#include "core/utils/collections.h"
#include "data/rules/general_rules.h"
#include "data/rules/rules.h"
#include "data/user/user.h"
#include "drive/board_player.h"
#include "drive/commands.h"
#include "drive/scene_query.h"
#include "engine/input/input.h"
#include "engine/runtime/frame.h"
#include "gameplay/board/field/blocks_manager.h"
#include "gameplay/board/root/game_manager.h"
#include "gameplay/board/root/gameplay_services.h"
#include "gameplay/board/tiles/block_visual.h"
#include "gameplay/modes/shared/win_rewards.h"
#include "platform/text/enum_names.h"

namespace kio {
namespace {

namespace Transitions = SceneTransitionManager;

constexpr double kPatience = 60;
constexpr double kShadingSeconds = 0.4;

Gameplay_GameManager& Game() {
    Check(static_cast<bool>(GameplayServices::gameManager), "no level is open");
    return *GameplayServices::gameManager;
}

bool IsShown(std::string_view name) { return !FindVisible(name).empty(); }

bool IsLevelOver() {
    const GameState state = Game().gameState();
    return state == GameState::GameWon || state == GameState::LostGame ||
           (state == GameState::Halted && IsShown("GameLosePanel"));
}

/// Runs until a tile can be tapped or the level is over. Intros and offers that hold up play are closed, and a
/// question of the device's, which takes no back key, is declined.
void AwaitTurn(Driver& driver) {
    constexpr double kGlance = 0.5;
    for (double waited = 0; !driver.Until([] { return CanTapATile() || IsLevelOver(); }, kGlance); waited += kGlance) {
        Check(waited < kPatience, "the level is stuck in " + EnumName(Game().gameState()));
        if (IsInputBlocked()) continue;
        if (const auto decline = FindVisible("QuestionForm/NoButton"); !decline.empty()) {
            driver.Tap(decline.front().rect.center());
        } else if (IsShown("Popup")) {
            Input::PressKey(Key::Back);
        }
    }
}

/// As a player who has won every level before it: with the play time that this takes, since reaching a milestone level
/// too fast is reported as an error, and with the backgrounds and faces that the journey chests bring on the way, so
/// that its stages deal as many faces as they would for that player.
void JumpToLevel(int number) {
    constexpr int kSecondsPerLevel = 60;
    User& user = User::cur();
    UserChestProgress& chests = user.chestProgress;
    const int lastBg = Utils::Count(Rules::general.bgThemes()) - 1;
    for (int won = user.level(); won < number && user.lastUnlockedBg < lastBg; ++won) {
        user.SetLevel(won);
        if (++chests.journeyChestProgress < chests.journeyChestProgressMax()) continue;
        chests.journeyChestProgress = 0;
        ++user.lastUnlockedBg;
        if (WinRewards::JourneyChestBringsFaces(chests.journeyChestCollected++)) user.lastUnlockedTile += 2;
    }
    user.SetLevel(number);
    user.totalGameplayPlayDuration = std::max(user.totalGameplayPlayDuration, (number - 1) * kSecondsPerLevel);
}

void Level(Driver& driver, const Arguments& arguments, Json&) {
    const auto mode = ParseEnum<GameMode>(arguments.Word(0));
    Check(mode.has_value(), "no game mode '" + arguments.Word(0) + "'");
    const int number = arguments.size() > 1 ? static_cast<int>(arguments.Amount(1)) : 0;

    const auto isPastStartUp = [] {
        return Transitions::curFullyLoadedScene.value_or(Transitions::Scene::Splash) != Transitions::Scene::Splash;
    };
    Check(driver.Until(isPastStartUp, kPatience), "the game never got past its start-up");
    if (number > 0) JumpToLevel(number);
    ChooseSampleLevel(*mode);
    const Ref<Gameplay_GameManager> earlier = GameplayServices::gameManager;
    Transitions::LoadScene(Transitions::Scene::Gameplay);
    const auto isLoaded = [&] { return !earlier && GameplayServices::gameManager && isPastStartUp(); };
    Check(driver.Until(isLoaded, kPatience), "the level never loaded");
    AwaitTurn(driver);
    driver.Wait(kShadingSeconds);
}

void Board(Driver&, const Arguments&, Json& answer) {
    answer.Set("state", EnumName(Game().gameState()));
    Json field = Json::Array();
    for (const auto& tile : GameplayServices::blocksManager->allBlocks) {
        const Vec2 at = WindowPoint(*tile);
        field.Add(Json::Object(
            {{"face", tile->tileData.tileIndex}, {"x", at.x}, {"y", at.y}, {"tappable", IsTappable(*tile)}}));
    }
    answer.Set("field", std::move(field));
    Json tray = Json::Array();
    for (const auto& tile : GameplayServices::blocksManager->blocksOnBoard) tray.Add(tile->tileData.tileIndex);
    answer.Set("tray", std::move(tray));
}

void Autoplay(Driver& driver, const Arguments& arguments, Json& answer) {
    const int mostTaps = arguments.size() > 0 ? static_cast<int>(arguments.Amount(0)) : 10'000;
    int taps = 0;
    for (AwaitTurn(driver); !IsLevelOver() && taps < mostTaps; AwaitTurn(driver), ++taps) {
        const Ref<BlockVisual> tile = ChooseBotTile();
        driver.Tap(WindowPoint(*tile));
        Check(!tile || !tile->isInteractable() || IsLevelOver() || Game().preventInput(), "a tap missed its tile");
    }
    answer.Set("won", Game().gameState() == GameState::GameWon);
    answer.Set("taps", taps);
}

}  // namespace

std::vector<Command> LevelCommands() {
    return {
        {"level", "MODE [NUMBER]", Level},
        {"board", "", Board},
        {"autoplay", "[TAPS]", Autoplay},
    };
}

}  // namespace kio
