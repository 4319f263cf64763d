// Two players of one back-end by taps alone: one founds a team, the other finds it and joins, and the leader
// promotes, demotes and kicks.
#include <fmt/core.h>

#include <algorithm>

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
    bo.player.Do("wait 1");
    EXPECT_THAT(bo.player.Texts(), Contains("Co-leader"));

    ana.player.Do("wait 1\ntap " + RowOf(ana.player, "Bo Koi"));
    ana.player.Tap("MemberActionBox/DemoteButton");
    ana.player.Tap("PopupYesNo/Yes");
    ana.player.Do("wait 1");
    bo.player.Do("wait 1");
    EXPECT_THAT(bo.player.Texts(), Not(Contains("Co-leader")));

    ana.player.Do("wait 1\ntap " + RowOf(ana.player, "Bo Koi"));
    ana.player.Tap("MemberActionBox/KickButton");
    ana.player.Tap("PopupYesNo/Yes");
    ana.player.Tap("PopupYesNo/Yes");
    ana.player.Do("wait 1");
    bo.player.Do("wait 1");
    EXPECT_TRUE(bo.player.Sees("FindTeamContent"));
    EXPECT_THAT(ana.player.Texts(), Not(Contains("Bo Koi")));

    ana.player.Quit();
    bo.player.Quit();
}

}  // namespace
}  // namespace kio
