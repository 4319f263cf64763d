// Two players of one back-end by taps alone: one founds a team, the other finds it and joins, they chat, one gives the
// other a life that is used after a restart, and the leader promotes, demotes and kicks; and the two play the week's
// team festival together.
#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "journeys/player.h"
#include "support/backend_process.h"
#include "support/temp_user_folder.h"

namespace kio {
namespace {

using testing::Contains;
using testing::Not;

constexpr const char* kNow = "2026-03-11T10:00:00";

struct Phone {
    TempUserFolder folder;
    Player player;
};

class TeamsJourney : public testing::Test {
protected:
    void Launch(Phone& device) {
        device.folder.Use();
        device.player.Launch({"--user-dir", device.folder.path(), "--now", kNow, "--server", backend.address()});
    }

    /// Taps the field, then types.
    static void Type(Player& player, const std::string& field, const std::string& text) {
        player.Tap(field);
        player.Do("type " + text + "\nwait 0.2");
    }

    /// Writes to the team through the message button's keyboard.
    static void Say(Player& player, const std::string& text) {
        player.Tap("MessageButton");
        ASSERT_TRUE(player.Sees("OnScreenKeyboard", 2));
        player.Do("type " + text + "\nwait 0.2");
        player.Tap("OnScreenKeyboard/DoneButton");
        // Its clock stands still while the message is on its way.
        player.Do("wait 0.5");
    }

    /// Whether the text shows after a second of the player's time. What the other game did comes over the network in
    /// real time, which a virtual second may outrun: so the last frames of the second wait for it.
    static bool SeesWithinASecond(Player& player, const std::string& text) {
        return WithinASecond(player, [&] { return std::ranges::count(player.Texts(), text) > 0; });
    }

    template <class Shown>
    static bool WithinASecond(Player& player, Shown shown) {
        player.Do("wait 0.9");
        for (int frame = 0; frame < 6; ++frame) {
            if (shown()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            player.Do("wait 0.016");
        }
        return shown();
    }

    /// Taps `name` until `shown` comes, as the first tap at home after a level or a start may go to nothing.
    static void TapFor(Player& player, const std::string& name, const std::string& shown) {
        for (int tries = 0; tries < 3 && !player.Sees(shown, 1); ++tries) player.Tap(name);
    }

    static int Coins(Player& player) { return player.Record()["gold"].AsInt(); }
    static int Lives(Player& player) { return player.Record()["lifes"].AsInt(); }

    static bool HasRow(Player& player, const std::string& nickname) {
        const Json tree = player.Do("tree")["objects"];
        return std::ranges::any_of(tree.items(), [&](const Json& object) {
            return object["name"].AsString() == "Name" && object["text"].AsString() == nickname;
        });
    }

    /// The centre of the member row that shows `nickname`, in window pixels.
    static std::string RowOf(Player& player, const std::string& nickname) {
        const Json tree = player.Do("tree")["objects"];
        for (std::size_t i = 0; i < tree.size(); ++i) {
            const Json& object = tree[i];
            if (object["name"].AsString() != "Name" || object["text"].AsString() != nickname) continue;
            const Json& rect = object["rect"];
            return fmt::format("{} {}", rect[0].AsDouble() + rect[2].AsDouble() / 2,
                               rect[1].AsDouble() + rect[3].AsDouble() / 2);
        }
        ADD_FAILURE() << "no row of " << nickname;
        return "0 0";
    }

    /// A player of level 21 founds the team that a second one then finds by search and joins.
    void FoundAndJoin(Phone& leader, const std::string& leaderName, Phone& mate, const std::string& mateName) {
        Launch(leader);
        ASSERT_TRUE(leader.player.ReachTeams(leaderName));
        leader.player.Tap("FindTeamContent/Tab2");
        Type(leader.player, "CreatePanel/NameField/Input", "Lotus Lanterns");
        leader.player.Tap("CreatePanel/CreateButton");
        ASSERT_TRUE(leader.player.Sees("MyTeam/TeamInfoButton", 5));

        Launch(mate);
        ASSERT_TRUE(mate.player.ReachTeams(mateName));
        mate.player.Tap("FindTeamContent/Tab1");
        Type(mate.player, "SearchField/Input", "Lotus");
        mate.player.Tap("FindTeamContent/SearchButton");
        mate.player.Tap("FoundTeam/ViewButton");
        mate.player.Tap("FoundTeamDetailsPopup/JoinButton");
        ASSERT_TRUE(mate.player.Sees("MyTeam/TeamInfoButton", 5));
    }

    /// From the team tab to home, where the festival's button waits.
    static void GoToTheFestivalButton(Player& player) {
        for (int tries = 0; tries < 3 && !player.Sees("Home_TeamFestivalButton", 1); ++tries) {
            player.Tap("HomeTab");
            player.SettleAtHome();
        }
    }

    /// Opens the team festival from its home button, once it shows the points of the team's members.
    static void OpenTheFestival(Player& player) {
        GoToTheFestivalButton(player);
        player.Tap("Home_TeamFestivalButton");
        ASSERT_TRUE(player.Sees("TeamFestivalPopup", 5));
    }

    static void WinALevel(Player& player, int number) {
        player.Do("level Normal " + std::to_string(number));
        player.Win();
        player.GoHome();
        player.Do("until PlayButton 40");
    }

    /// Whether the copy of the player's own row that a ranking keeps in view shows `text`.
    static bool PinnedRowShows(Player& player, const std::string& text) {
        const Json tree = player.Do("tree")["objects"];
        for (const Json& pinned : tree.items()) {
            const auto& components = pinned["components"].items();
            if (std::ranges::none_of(components,
                                     [](const Json& c) { return c.AsString() == "ScrollMemberAlwaysOnTop"; }))
                continue;
            const Json& frame = pinned["rect"];
            const auto inside = [&](const Json& rect) {
                return rect[1].AsDouble() >= frame[1].AsDouble() &&
                       rect[1].AsDouble() + rect[3].AsDouble() <= frame[1].AsDouble() + frame[3].AsDouble() + 1;
            };
            if (std::ranges::any_of(tree.items(), [&](const Json& object) {
                    return object.Has("text") && object["text"].AsString() == text && inside(object["rect"]);
                })) {
                return true;
            }
        }
        return false;
    }

    BackendProcess backend{{.now = std::string(kNow) + "Z"}};
};

TEST_F(TeamsJourney, AFoundedTeamIsJoinedChatsSharesALifeAndIsRunByItsLeader) {
    Phone ana, bo;
    FoundAndJoin(ana, "Ana", bo, "Bo Koi");
    if (HasFatalFailure()) return;
    EXPECT_THAT(ana.player.Texts(), Contains("Lotus Lanterns"));

    // They chat, each seeing the other within a second.
    Say(ana.player, "Welcome to the pond");
    EXPECT_TRUE(SeesWithinASecond(bo.player, "Welcome to the pond"));
    Say(bo.player, "Thank you, Ana");
    EXPECT_TRUE(SeesWithinASecond(ana.player, "Thank you, Ana"));

    // Bo loses a life, asks the team, and Ana gives one, for which she is paid once.
    bo.player.Do("level Normal 22");
    bo.player.Lose();
    bo.player.GiveUp();
    bo.player.Tap("PreboostersPopup/CloseButton");
    bo.player.SettleAtHome();
    const int boLives = Lives(bo.player);
    TapFor(bo.player, "TeamIcon", "RequestLifeButton");
    bo.player.Tap("RequestLifeButton");
    bo.player.Do("wait 0.5");
    EXPECT_TRUE(SeesWithinASecond(ana.player, "Bo Koi needs lives!"));
    const int anaCoins = Coins(ana.player);
    ana.player.Tap("IncomingLifeRequest/HelpButton");
    ana.player.Do("wait 1");
    EXPECT_TRUE(SeesWithinASecond(bo.player, "1/5"));
    ana.player.Do("wait 1");
    EXPECT_EQ(Coins(ana.player), anaCoins + 5);

    // After a restart Bo takes the life from the home life panel.
    bo.player.Quit();
    Launch(bo);
    bo.player.SettleAtHome();
    EXPECT_EQ(Lives(bo.player), boLives);
    TapFor(bo.player, "LifePanel", "MoreLivesPopup/FreeLivesButton");
    bo.player.Tap("MoreLivesPopup/FreeLivesButton");
    bo.player.Tap("ReceivedLife/UseButton");
    bo.player.Do("wait 2");
    EXPECT_EQ(Lives(bo.player), boLives + 1);
    EXPECT_FALSE(bo.player.Sees("ReceivedLife/UseButton"));
    bo.player.Tap("FreeLivesPopup/CloseButton");
    bo.player.Tap("MoreLivesPopup/CloseButton");
    TapFor(bo.player, "TeamIcon", "MyTeam/TeamInfoButton");
    ASSERT_TRUE(bo.player.Sees("MyTeam/TeamInfoButton", 5));
    EXPECT_EQ(Coins(ana.player), anaCoins + 5);

    bo.player.Tap("MyTeam/TeamInfoButton");
    ASSERT_TRUE(bo.player.Sees("MyTeamDetailsPopup/LeaveButton", 5));

    ana.player.Tap("MyTeam/TeamInfoButton");
    ASSERT_TRUE(ana.player.Sees("MyTeamDetailsPopup/EditButton", 5));
    ana.player.Do("wait 1");
    ana.player.Do("tap " + RowOf(ana.player, "Bo Koi"));
    ana.player.Tap("MemberActionBox/PromoteButton");
    ana.player.Tap("PopupYesNo/Yes");
    ana.player.Do("wait 1");
    EXPECT_TRUE(SeesWithinASecond(bo.player, "Ana made Bo Koi a co-leader."));
    EXPECT_THAT(bo.player.Texts(), Contains("Co-leader"));

    ana.player.Do("wait 1\ntap " + RowOf(ana.player, "Bo Koi"));
    ana.player.Tap("MemberActionBox/DemoteButton");
    ana.player.Tap("PopupYesNo/Yes");
    ana.player.Do("wait 1");
    EXPECT_TRUE(SeesWithinASecond(bo.player, "Ana made Bo Koi a member."));
    EXPECT_THAT(bo.player.Texts(), Not(Contains("Co-leader")));

    ana.player.Do("wait 1\ntap " + RowOf(ana.player, "Bo Koi"));
    ana.player.Tap("MemberActionBox/KickButton");
    ana.player.Tap("PopupYesNo/Yes");
    ana.player.Tap("PopupYesNo/Yes");
    EXPECT_TRUE(SeesWithinASecond(ana.player, "Ana removed Bo Koi from the team."));
    EXPECT_TRUE(WithinASecond(bo.player, [&] { return bo.player.Sees("FindTeamContent"); }));
    EXPECT_FALSE(HasRow(ana.player, "Bo Koi"));

    ana.player.Quit();
    bo.player.Quit();
}

// Both join the week's festival from home and win a level each; each then finds the other's points in the festival's
// list within a second of opening it.
TEST_F(TeamsJourney, TwoMatesPlayTheTeamFestivalAndEachSeesTheOthersPoints) {
    Phone ana;
    Phone bo;
    FoundAndJoin(ana, "Ana", bo, "Bo Koi");
    if (HasFatalFailure()) return;

    // The festival opens for those past level 56; one joins it for the team.
    for (Player* player : {&ana.player, &bo.player}) {
        WinALevel(*player, 57);
        GoToTheFestivalButton(*player);
        player->Tap("Home_TeamFestivalButton");
        // The first to join brings in the team, so the second finds the festival running.
        if (player->Sees("TeamFestivalJoinPopup/JoinButton", 5)) player->Tap("TeamFestivalJoinPopup/JoinButton");
        ASSERT_TRUE(player->Sees("TeamFestivalPopup", 10));
        player->Tap("TeamFestivalPopup/CloseButton");
    }

    WinALevel(ana.player, 58);
    OpenTheFestival(bo.player);
    EXPECT_TRUE(WithinASecond(bo.player, [&] { return bo.player.ScoreOf("Ana").value_or(0) > 0; }));
    const std::optional<int> anaPoints = bo.player.ScoreOf("Ana");
    bo.player.Tap("TeamFestivalPopup/CloseButton");

    WinALevel(bo.player, 58);
    OpenTheFestival(ana.player);
    EXPECT_TRUE(WithinASecond(ana.player, [&] { return ana.player.ScoreOf("Bo Koi").value_or(0) > 0; }));
    EXPECT_EQ(ana.player.ScoreOf("Ana"), anaPoints);
    ana.player.Tap("TeamFestivalPopup/CloseButton");

    // The rankings of the world keep the player's own row, and the team's, in view.
    ana.player.Tap("LeaderboardsTab");
    ana.player.Tap("PlayersButton");
    EXPECT_TRUE(WithinASecond(ana.player, [&] { return PinnedRowShows(ana.player, "Ana"); }));
    ana.player.Tap("TeamsButton");
    EXPECT_TRUE(WithinASecond(ana.player, [&] { return PinnedRowShows(ana.player, "Lotus Lanterns"); }));

    ana.player.Quit();
    bo.player.Quit();
}

}  // namespace
}  // namespace kio
