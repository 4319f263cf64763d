// A new player's first two days, with the shipped levels and rules, by taps alone.
#include <fmt/core.h>

#include "journeys/player.h"
#include "platform/device/device.h"
#include "support/backend_process.h"
#include "support/temp_user_folder.h"

namespace kio {
namespace {

using testing::Contains;
using testing::IsSupersetOf;

/// What the player would miss if a save went wrong. These are a new player's.
struct Belongings {
    int level = 1;
    int coins = 100;
    int lotus = 0;
    int lives = 5;
    int undos = 1;
    int plusOnes = 0;
    int background = 0;
    /// The look of each object placed in the room.
    std::string room = "{}";

    static Belongings In(const Json& record) {
        return {record["level"].AsInt(),
                record["gold"].AsInt(),
                record["lotus"].AsInt(),
                record["lifes"].AsInt(),
                record["boostersOwned"]["undo"].AsInt(),
                record["preboosterData"]["preboostersOwned"]["plusOne"].AsInt(),
                record["selectedBg"].AsInt(),
                record["decorationDataV2"]["placedItems"].Dump()};
    }

    std::string Describe() const {
        return fmt::format("level {}, {} coins, {} lotus, {} lives, {} undos, {} plus-ones, background {}, room {}",
                           level, coins, lotus, lives, undos, plusOnes, background, room);
    }
};

enum class Network { Offline, Online };

class MainRoad : public testing::TestWithParam<Network> {
protected:
    MainRoad() {
        if (GetParam() == Network::Online) backend.emplace();
    }

    /// The device and the server agree on the time. Set GTEST_RANDOM_SEED for other deals.
    void Launch(const std::string& now) {
        std::vector<std::string> options{"--user-dir", folder.path(), "--now",
                                         now,          "--seed",      std::to_string(GTEST_FLAG_GET(random_seed) + 1)};
        if (backend) {
            backend->SetNow(now + "Z");
            options.insert(options.end(), {"--server", backend->address()});
        } else {
            options.emplace_back("--offline");
        }
        player.Launch(std::move(options));
    }

    /// The next run, and the server's copy, hold what the player has earned.
    void Restart(const std::string& now) {
        SCOPED_TRACE("restarted at " + now);
        player.Quit();
        Launch(now);
        player.Do("wait 1");
        EXPECT_EQ(Belongings::In(player.Record()).Describe(), owned.Describe());
        EXPECT_THAT(player.Texts(), IsSupersetOf({std::to_string(owned.coins), std::to_string(owned.lotus),
                                                  fmt::format("Level {}", owned.level)}));
    }

    void ExpectServerCopy() {
        if (!backend) return;
        player.Do("pause\nwait 1\nresume");
        const Json loaded = Json::Parse(backend->Send("GET", "/save/load/" + Device::Identifier()).body);
        EXPECT_EQ(Belongings::In(loaded["data"]).Describe(), owned.Describe());
    }

    void Win() {
        player.Win();
        ++owned.level;
        owned.coins += 10;
        owned.lotus += 5;
    }

    /// The win panel leads on after an odd level, and home after an even one.
    void WinAndLeave() {
        Win();
        player.Tap("ContinueButton");
    }

    void ExpectRewardsToFlyHome() {
        player.Do("until PlayButton");
        EXPECT_THAT(player.Texts(), testing::Not(Contains(std::to_string(owned.coins))));
        player.Do("wait 4");
        EXPECT_THAT(player.Texts(), IsSupersetOf({std::to_string(owned.coins), std::to_string(owned.lotus)}));
    }

    void FollowTheHandThroughTheFirstLevels() {
        player.Tap("PlayButton");
        player.Do("until Tutorial/Hand");
        WinAndLeave();
        WinAndLeave();

        // Home waits behind the question, and the back key is not home's to answer.
        player.Do("until PlayButton\nback\nwait 5");
        EXPECT_THAT(player.Texts(), Contains("100"));
        player.Tap("QuestionForm/NoButton");
    }

    void DecorateTheRoom() {
        player.Tap("Color1");
        player.Tap("ApplyButton");
        player.Do("until ObjectSelection/Card\nwait 2");  // The card just bought is ticked off first.
        player.Tap("ObjectSelection/CloseButton");
        owned.lotus -= 10;
        owned.room = R"({"0":1})";
    }

    void OpenTheFirstChests() {
        player.Tap("PlayButton");
        player.Lose();
        player.TryAgain();
        WinAndLeave();
        WinAndLeave();
        ExpectRewardsToFlyHome();

        player.Tap("PlayButton");
        Win();
        player.ClaimChest("LevelChestOpener");
        player.ClaimChest("JourneyChestOpener");
        owned.coins += 200;
        owned.background = 1;
        player.Tap("ContinueButton");
        WinAndLeave();
        ExpectRewardsToFlyHome();
    }

    /// Days are counted by the server's clock, so there is no daily reward without it.
    bool ClaimTheDailyReward(const std::string& day) {
        const bool offered = player.Sees("DailyRewardPopup", 5);
        EXPECT_EQ(offered, backend.has_value());
        if (offered) player.Tap(day + "/Claim");
        player.Do("wait 4");
        return offered;
    }

    void ReceiveAndUseAPrebooster() {
        player.Tap("PlayButton");
        WinAndLeave();
        WinAndLeave();
        player.Tap("PreboosterUnlockPopup/ClaimButton");
        player.Do("wait 1");

        player.Tap("PlayButton");
        player.Tap("Slot_plusOne");
        player.Tap("StartButton");
        owned.plusOnes = 2;
        WinAndLeave();
        player.Tap("StartButton");
        WinAndLeave();
        ExpectRewardsToFlyHome();
    }

    void ContinueOnceThenLoseEveryLife() {
        player.Tap("PlayButton");
        player.Tap("StartButton");
        player.Lose();
        player.Tap("PlayOnButton");
        owned.coins -= 50;

        for (; owned.lives > 0; --owned.lives) {
            player.Lose();
            EXPECT_GE(player.GiveUp(), 1);
            // Chosen for a level that then cannot start, it stays in stock.
            if (owned.lives == 1) player.Tap("Slot_plusOne");
            player.Tap("StartButton");
        }
        player.Tap("MoreLivesPopup/CloseButton");
        player.Do("until PlayButton");
    }

    TempUserFolder folder;
    std::optional<BackendProcess> backend;
    Player player;
    Belongings owned;
};

TEST_P(MainRoad, FromANewInstallToTheNextMorning) {
    Launch("2026-03-11T10:00:00");
    FollowTheHandThroughTheFirstLevels();
    DecorateTheRoom();
    OpenTheFirstChests();
    if (ClaimTheDailyReward("Day1")) owned.coins += 20;
    ReceiveAndUseAPrebooster();

    // The chest's half hour of unlimited life is over by then.
    Restart("2026-03-11T14:00:00");
    EXPECT_THAT(player.Texts(), Contains("1/13"));
    ContinueOnceThenLoseEveryLife();
    ExpectServerCopy();

    Restart("2026-03-11T14:20:00");
    EXPECT_FALSE(player.Sees("DailyRewardPopup", 3));
    player.Tap("PlayButton");
    player.Do("until MoreLivesPopup");

    owned.lives = 5;
    Restart("2026-03-12T09:00:00");
    if (ClaimTheDailyReward("Day2")) ++owned.undos;
    ExpectServerCopy();

    Restart("2026-03-12T09:05:00");
    player.Quit();
}

INSTANTIATE_TEST_SUITE_P(Journey, MainRoad, testing::Values(Network::Offline, Network::Online),
                         [](const auto& run) { return run.param == Network::Online ? "Online" : "Offline"; });

}  // namespace
}  // namespace kio
