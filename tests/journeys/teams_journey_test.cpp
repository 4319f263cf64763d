// Two players of one back-end by taps alone: one founds a team, the other finds it and joins, and the leader
// promotes, demotes and kicks.
#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <thread>

#include "journeys/player.h"
#include "support/backend_process.h"
#include "support/temp_user_folder.h"

namespace kio {
namespace {

using testing::Contains;

constexpr const char* kNow = "2026-03-11T10:00:00";

/// Whether `seen` holds within a second of the player's game time. The push that tells of it travels through the
/// back-end in real time, which a loaded machine may stretch, so each tenth of a second is given some real time too.
bool WithinASecond(Player& player, const std::function<bool()>& seen) {
    for (int tenth = 0; tenth < 10; ++tenth) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        player.Do("wait 0.1");
        if (seen()) return true;
    }
    return false;
}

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

    /// Wins level 21, comes home, where teams have opened, and joins them with a new profile of that name.
    static void ReachTeams(Player& player, const std::string& nickname) {
        player.Do("level Normal 21");
        player.Win();
        player.Tap("ContinueButton");
        player.Tap("QuestionForm/NoButton");
        player.Tap("PreboostersPopup/CloseButton");
        // Home first gives what the level has opened, and then brings the player to the team tab.
        for (int popup = 0; popup < 8 && !player.Sees("UnlockedContent/JoinButton", 2); ++popup) {
            for (const char* const button : {"ClaimButton", "PathOfSuccessPopup/CloseButton", "CloseButton"}) {
                if (player.Sees(button)) player.Tap(button);
            }
        }
        player.Tap("UnlockedContent/JoinButton");
        player.Tap("TournamentEditProfilePopup/EditButton");
        player.Do("type " + nickname + "\nwait 0.2");
        player.Tap("TournamentEditProfilePopup/ContinueButton");
        ASSERT_TRUE(player.Sees("FindTeamContent", 5));
    }

    /// Taps the field, then types.
    static void Type(Player& player, const std::string& field, const std::string& text) {
        player.Tap(field);
        player.Do("type " + text + "\nwait 0.2");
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

    BackendProcess backend{{.now = std::string(kNow) + "Z"}};
};

TEST_F(TeamsJourney, AFoundedTeamIsFoundJoinedAndRunByItsLeader) {
    Phone ana;
    Launch(ana);
    ReachTeams(ana.player, "Ana");
    ana.player.Tap("FindTeamContent/Tab2");
    Type(ana.player, "CreatePanel/NameField/Input", "Lotus Lanterns");
    ana.player.Tap("CreatePanel/CreateButton");
    ASSERT_TRUE(ana.player.Sees("MyTeam/TeamInfoButton", 5));
    EXPECT_THAT(ana.player.Texts(), Contains("Lotus Lanterns"));

    Phone bo;
    Launch(bo);
    ReachTeams(bo.player, "Bo Koi");
    bo.player.Tap("FindTeamContent/Tab1");
    Type(bo.player, "SearchField/Input", "Lotus");
    bo.player.Tap("FindTeamContent/SearchButton");
    bo.player.Tap("FoundTeam/ViewButton");
    bo.player.Tap("FoundTeamDetailsPopup/JoinButton");
    ASSERT_TRUE(bo.player.Sees("MyTeam/TeamInfoButton", 5));
    bo.player.Tap("MyTeam/TeamInfoButton");
    ASSERT_TRUE(bo.player.Sees("MyTeamDetailsPopup/LeaveButton", 5));

    ana.player.Tap("MyTeam/TeamInfoButton");
    ASSERT_TRUE(ana.player.Sees("MyTeamDetailsPopup/EditButton", 5));
    ana.player.Do("wait 1");
    ana.player.Do("tap " + RowOf(ana.player, "Bo Koi"));
    ana.player.Tap("MemberActionBox/PromoteButton");
    ana.player.Tap("PopupYesNo/Yes");
    ana.player.Do("wait 1");
    EXPECT_TRUE(WithinASecond(bo.player, [&] { return std::ranges::count(bo.player.Texts(), "Co-leader") > 0; }));

    ana.player.Do("wait 1\ntap " + RowOf(ana.player, "Bo Koi"));
    ana.player.Tap("MemberActionBox/DemoteButton");
    ana.player.Tap("PopupYesNo/Yes");
    ana.player.Do("wait 1");
    EXPECT_TRUE(WithinASecond(bo.player, [&] { return std::ranges::count(bo.player.Texts(), "Co-leader") == 0; }));

    ana.player.Do("wait 1\ntap " + RowOf(ana.player, "Bo Koi"));
    ana.player.Tap("MemberActionBox/KickButton");
    ana.player.Tap("PopupYesNo/Yes");
    ana.player.Tap("PopupYesNo/Yes");
    EXPECT_TRUE(WithinASecond(ana.player, [&] { return std::ranges::count(ana.player.Texts(), "Bo Koi") == 0; }));
    EXPECT_TRUE(WithinASecond(bo.player, [&] { return bo.player.Sees("FindTeamContent", 0); }));

    ana.player.Quit();
    bo.player.Quit();
}

}  // namespace
}  // namespace kio
