// A player joins a team of the back-end's simulated players, and plays the week's team festival and team cup with
// them by taps alone: joining each from home, winning levels, and claiming across a kill.
#include <algorithm>
#include <string>

#include "journeys/player.h"
#include "support/backend_process.h"
#include "support/temp_user_folder.h"

namespace kio {
namespace {

class TeamEventsJourney : public testing::Test {
protected:
    void Launch(const std::string& now) {
        backend.SetNow(now + "Z");
        player.Launch({"--user-dir", folder.path(), "--now", now, "--server", backend.address()});
    }

    /// Answers what a visit home brings by itself, until `until` shows or nothing is left.
    void SettleHome(const std::string& until = "") {
        player.Do("wait 3");
        for (int turn = 0, quiet = 0; turn < 12 && quiet < 3; ++turn) {
            if (!until.empty() && player.Sees(until, 0.5)) return;
            bool answered = player.AnswerAtHome();
            for (const char* name : {"TournamentJoinPopup/CloseButton", "BadgeRunJoinPopup/CloseButton",
                                     "TournamentClaimPopup/ClaimButton", "BadgeRunClaimPopup/ClaimButton",
                                     "FullScreenRewards/ClaimButton"}) {
                if (!answered && player.Sees(name, 0.5)) {
                    player.Tap(name);
                    answered = true;
                }
            }
            quiet = answered ? 0 : quiet + 1;
            player.Do("wait 1");
        }
        // What leads away from home, such as the weekly contest's ranking, is left for the home tab; a panel that
        // came late is closed first, lest the tab's tap land on it.
        player.SettleAtHome();
        for (int turn = 0; turn < 3 && !player.Sees("PlayButton", 1); ++turn) {
            player.Tap("HomeTab");
            player.Do("wait 2");
        }
    }

    void WinLevel(int number) {
        player.Do("level Normal " + std::to_string(number));
        player.Win();
        player.GoHome();
        player.Do("until PlayButton 40");
    }

    bool Shows(const std::string& text) {
        const auto texts = player.Texts();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }

    std::string TextOf(const std::string& name) {
        const Json tree = player.Do("tree");
        for (const Json& object : tree["objects"].items()) {
            if (object["name"].AsString() == name && object.Has("text")) return object["text"].AsString();
        }
        ADD_FAILURE() << "no text " << name;
        return {};
    }

    TempUserFolder folder;
    BackendProcess backend{{.now = "2026-03-09T09:00:00Z", .rivals = 200}};
    Player player;
};

TEST_F(TeamEventsJourney, ATeamPlaysTheFestivalAndTheCupAndEachClaimPaysOnceAcrossAKill) {
    // Teams open at level 21: the player makes a profile and joins a team of the simulated players.
    Launch("2026-03-09T10:00:00");
    ASSERT_TRUE(player.ReachTeams("Lotus Runner"));
    player.Tap("FoundTeam/ViewButton");
    player.Tap("FoundTeamDetailsPopup/JoinButton");
    ASSERT_TRUE(player.Sees("MyTeam/TeamInfoButton", 5));

    // At a late level the festival is on home: joining it shows the team's festival.
    WinLevel(60);
    SettleHome();
    EXPECT_FALSE(player.Sees("Home_DojoCupButton"));
    player.Tap("Home_TeamFestivalButton");
    player.Tap("TeamFestivalJoinPopup/JoinButton");
    ASSERT_TRUE(player.Sees("TeamFestivalPopup", 10));
    player.Do("wait 2");
    const std::string mondayTotal = TextOf("TeamScore");
    player.Tap("TeamFestivalPopup/CloseButton");

    // A win's blossoms fly into the button.
    WinLevel(61);
    EXPECT_TRUE(player.Glimpses("HomeButtonRewardFx", 15));
    player.Quit();

    // The simulated members play on: by Wednesday the team's total has moved.
    Launch("2026-03-11T10:00:00");
    SettleHome();
    player.Tap("Home_TeamFestivalButton");
    ASSERT_TRUE(player.Sees("TeamFestivalPopup", 10));
    player.Do("wait 2");
    EXPECT_NE(TextOf("TeamScore"), mondayTotal);
    player.Tap("TeamFestivalPopup/CloseButton");
    player.Quit();

    // On Friday the festival waits for its claim, and the cup's button for the festival's. The claim pays in the
    // step in which the server took it, so a kill before any flight loses nothing.
    Launch("2026-03-13T10:00:00");
    SettleHome();
    EXPECT_FALSE(player.Sees("Home_DojoCupButton"));
    player.Tap("Home_TeamFestivalButton");
    ASSERT_TRUE(player.Sees("TeamFestivalPopup/ClaimButton", 10));
    // The first chest was reached after the player's first blossoms on Monday, so the claim pays at least that.
    const bool festivalPays = Shows("Claim");
    EXPECT_TRUE(festivalPays);
    const int coins = player.Record()["gold"].AsInt();
    player.Tap("TeamFestivalPopup/ClaimButton");
    player.Do("wait 0.1");
    player.Kill();

    Launch("2026-03-13T10:05:00");
    SettleHome();
    EXPECT_FALSE(player.Sees("Home_TeamFestivalButton"));
    const int afterFestival = player.Record()["gold"].AsInt();
    if (festivalPays) {
        EXPECT_GT(afterFestival, coins);
    } else {
        EXPECT_EQ(afterFestival, coins);
    }

    // Now the cup: joined from home, played, and claimed on Monday.
    player.Tap("Home_DojoCupButton");
    player.Tap("DojoCupJoinPopup/JoinButton");
    ASSERT_TRUE(player.Sees("DojoCupPopup", 10));
    player.Tap("DojoCupPopup/Tab1");
    player.Do("wait 1");
    player.Tap("DojoCupPopup/CloseButton");
    WinLevel(62);
    EXPECT_TRUE(player.Glimpses("HomeButtonRewardFx", 15));
    player.Quit();

    Launch("2026-03-16T10:00:00");
    SettleHome();
    player.Tap("Home_DojoCupButton");
    ASSERT_TRUE(player.Sees("DojoCupPopup/ClaimButton", 10));
    const bool cupPays = Shows("Claim");
    const int beforeCup = player.Record()["gold"].AsInt();
    player.Tap("DojoCupPopup/ClaimButton");
    player.Do("wait 0.1");
    player.Kill();

    Launch("2026-03-16T10:05:00");
    SettleHome();
    EXPECT_FALSE(player.Sees("Home_DojoCupButton", 3));
    const int afterCup = player.Record()["gold"].AsInt();
    if (cupPays) {
        EXPECT_GT(afterCup, beforeCup);
    } else {
        EXPECT_EQ(afterCup, beforeCup);
    }
    player.Quit();

    // Nothing is paid again.
    Launch("2026-03-16T10:10:00");
    SettleHome();
    EXPECT_EQ(player.Record()["gold"].AsInt(), afterCup);
    player.Quit();
}

}  // namespace
}  // namespace kio
