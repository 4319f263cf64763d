/*
 * Drives the team screens by their buttons and checks what the player sees, what reaches the
 * server and what state is left behind. The scripted tests set replies by path and read the
 * requests back with `Sent`, while the live ones let a created team and a second player go through
 * a backend. `TeamsManager`, `SocialManager` and `User` are shared static state that the panels
 * follow, so a test brings the login, level or coins into place before it taps. Some popups are
 * given their data directly through `Show`, which keeps loading requests out of the counts.
 */
#include "cloud/cloud_test.h"
#include "cloud/team_mate.h"
#include "data/user/user.h"
#include "engine/text/text.h"
#include "engine/text/text_field.h"
#include "platform/json/json_fields.h"
#include "platform/net/web_socket.h"
#include "social/teams/found_team_details.h"
#include "social/teams/member_action_box.h"
#include "social/teams/my_team_details.h"
#include "social/teams/team_forms.h"
#include "social/teams/team_lists.h"
#include "social/teams/teams_tab.h"
#include "ui/buttons/button_with_loading_icon.h"
#include "ui/buttons/juicy_button.h"
#include "ui/dialogs/stock_dialogs.h"
#include "ui/kit/kit.h"
#include "ui/message_boxes/floating_text.h"
#include "ui/popups/popup.h"

namespace kio {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Gives an empty string when no floating text exists, so a message that never came fails the
// comparison instead of reading past an empty list.
std::string LastFloatingText() {
    const auto texts = Services::popupManager->object().GetAllInChildren<FloatingText>();
    return texts.empty() ? "" : texts.back()->textField->text();
}

/// A canvas for a panel that lives in a page of its own.
Object& Screen() { return kit::ScreenCanvas(SceneRoot(), "Screen"); }

using Mate = TeamMate;

using ScriptedTeams = ScriptedCloudTest;

// Starts each test with a signed-up player, and gives those that need a team a way to found one
// through the real form.
class LiveTeamScreens : public LiveCloudTest {
protected:
    void SetUp() override { SignUp("Ana"); }

    /// Founds a team by the create form's taps.
    static void Found(const std::string& name) {
        const auto panel = BuildCreatePanel(Screen());
        Settle();
        panel->teamNameInputField->SetText(name);
        Tap(panel->createButton->button);
        // The team is made asynchronously, so the page must stay until the state says the player
        // has one. Destroying the panel's parent then takes the whole page away, and the test's
        // own screens start from a bare scene.
        StepUntil([] { return TeamsManager::state() == TeamsManager::State::HasTeam; });
        panel->object().parent()->DestroyNow();
    }
};

TEST_F(ScriptedTeams, TheBoxOffersOnlyWhatTheRoleAllowsAndCountsAnUnknownRoleAsAMember) {
    using Role = TeamMemberRole;
    // Stands for a role number this build has no name for.
    const Role unknown = static_cast<Role>(7);
    struct Case {
        Role me, member;
        bool kick, promote, demote;
    };
    for (const auto& [me, member, kick, promote, demote] :
         {Case{Role::Leader, Role::Member, true, true, false}, Case{Role::Leader, Role::CoLeader, true, false, true},
          Case{Role::CoLeader, Role::Member, true, false, false}, Case{Role::Leader, unknown, true, true, false},
          Case{unknown, Role::Leader, false, false, false}, Case{unknown, Role::Member, false, false, false}}) {
        // The trace packs both roles into one number, the player's own role in the tens: an
        // unknown player looking at a member shows as 70 plus the member's role.
        SCOPED_TRACE(static_cast<int>(me) * 10 + static_cast<int>(member));
        const auto box = Instantiate(BuildMemberActionBox, SceneRoot());
        box->Init("bo", "Bo", me, member, 0);
        EXPECT_EQ(box->kickButtonGO->activeSelf(), kick);
        EXPECT_EQ(box->promoteButtonGO->activeSelf(), promote);
        EXPECT_EQ(box->demoteButtonGO->activeSelf(), demote);
        box->object().DestroyNow();
    }
    // An unknown role gets a member's rights but no label, so the screen does not claim a role it
    // cannot name.
    EXPECT_EQ(KnownRole(unknown), Role::Member);
    EXPECT_EQ(RoleLabel(unknown), "");
}

TEST_F(ScriptedTeams, APromotionPastTheCoLeaderLimitAndAKickDeclinedSendNothing) {
    LogIn();
    const auto box = Instantiate(BuildMemberActionBox, SceneRoot());
    // The last argument is the number of co-leaders the team has already. At 2 the limit is
    // reached: the promote button still answers a tap, but with a message and no request.
    box->Init("bo", "<b>Bo</b>", TeamMemberRole::Leader, TeamMemberRole::Member, 2);
    Settle();
    Tap(box->promoteButton);
    Settle();
    EXPECT_EQ(LastFloatingText(), "A team can have only 2 co-leaders.");

    Tap(box->kickButton);
    const auto first = Shown<PopupYesNo>();
    ASSERT_TRUE(first);
    // The name is drawn as it was typed, markup and all.
    std::vector<std::string> drawn;
    for (const auto& text : first->object().GetAllInChildren<Text>()) drawn.push_back(text->plainText());
    EXPECT_THAT(drawn, testing::Contains("Remove <b>Bo</b> from the team?"));
    Back();
    Settle();
    // Covers both attempts at once: the promotion stopped at the limit and the kick was backed out
    // of at the question.
    EXPECT_THAT(Sent(), IsEmpty());
    EXPECT_TRUE(box->object().activeSelf());
}

// The order of the checks is membership, earlier kick, level, then room. Each team here also fails
// the checks that come later, so the message shown tells which one ran first.
TEST_F(ScriptedTeams, JoiningChecksInOrderAndSendsOnlyWhenEveryCheckPasses) {
    LogIn();
    const auto team = [](int members, int requiredLevel, bool kicked) {
        FoundTeamDetailsData data;
        data.teamID = "X";
        data.requiredLevel = requiredLevel;
        // The kicked list is matched by device ID, so the player's own ID is what bars them.
        if (kicked) data.kickedMemberIDs = {CloudSave::GetDeviceID()};
        data.members.resize(members);
        return data;
    };
    const auto toastOf = [&](const FoundTeamDetailsData& data) {
        const auto popup = Instantiate(BuildFoundTeamDetailsPopup, SceneRoot());
        OpenTeamDetailsCanvas(*popup->canvas);
        popup->Show(data);
        Settle();
        Tap(popup->joinButton->button);
        Settle();
        // Read before the popup closes, while the message of this very tap is the last one.
        const std::string toast = LastFloatingText();
        popup->Close();
        Settle();
        return toast;
    };
    // The player of `LogIn` has a team already, which comes before every other check.
    EXPECT_EQ(toastOf(team(1, 0, true)), "You are already in a team.");

    server.On("/teams/leave_team", Reply::Ok(""));
    ASSERT_TRUE(Await(TeamsManager::LeaveTeam()));
    // Reading the requests also empties the list. This drops the leave request, so the final check
    // sees just what the join taps sent.
    Sent();
    EXPECT_EQ(toastOf(team(50, 9999, true)), "You can't join this team.");
    // One level short is refused for the level although the team is full as well. In the next line
    // the level equals the requirement, which is enough, and the full team is what remains.
    EXPECT_EQ(toastOf(team(50, kLevel + 1, false)), "Your level is too low for this team.");
    EXPECT_EQ(toastOf(team(50, kLevel, false)), "This team is full.");
    EXPECT_THAT(Sent(), IsEmpty());
}

TEST_F(ScriptedTeams, TheSameSearchWithinThreeSecondsIsSentOnceAndAFailedOneMayBeRepeated) {
    LogIn();
    const auto panel = BuildSearchPanel(Screen(), {}, {});
    Settle();
    const auto search = [&](const std::string& text) {
        panel->searchInputField->SetText(text);
        Tap(panel->searchButton);
        Settle();
    };
    server.On("/teams/find_teams", Reply::Ok(R"([{"teamID":"A","teamName":"Koi","member_count":3}])"));
    search("koi");
    search("koi");
    // The second "koi" came at once and was held back, yet the results of the first stay on
    // screen.
    EXPECT_EQ(Sent().size(), 1u);
    EXPECT_FALSE(panel->noTeamsLabel->object().activeSelf());
    Clock::Advance(TimeSpan::FromSeconds(3));
    search("koi");
    search("lotus");
    // The count starts anew after the earlier read. "koi" goes out again because three seconds
    // have passed, and "lotus" goes at once because the text differs.
    EXPECT_EQ(Sent().size(), 2u);

    server.On("/teams/find_teams", Reply::Status(500));
    search("pond");
    ASSERT_TRUE(Shown<NoInternetPopup>());
    Back();
    Settle();
    server.On("/teams/find_teams", Reply::Ok("[]"));
    search("pond");
    // Both "pond" searches went out with no time between them: the failed one must not start the
    // three-second wait, or the player could not retry.
    EXPECT_EQ(Sent().size(), 2u);
    EXPECT_TRUE(panel->noTeamsLabel->object().activeSelf());
    Log::TakeErrors();
}

TEST_F(LiveTeamScreens, ATeamCostsItsCoinsOnceAndAFailedOneCostsNothing) {
    const int cost = TeamsManager::rules.createTeamCost;
    // Exactly the price, so a charge made twice or not given back would show in the balance.
    User::cur().SetGold(cost);
    const auto panel = BuildCreatePanel(Screen());
    Settle();
    panel->teamNameInputField->SetText("Ko");
    Tap(panel->createButton->button);
    EXPECT_EQ(LastFloatingText(), "A team name needs at least 3 letters.");

    Device::SetOffline(true);
    panel->teamNameInputField->SetText("Koi Pond");
    Tap(panel->createButton->button);
    // The button stops loading once the attempt has failed, and by then the coins must be back.
    StepUntil([&] { return !panel->createButton->IsLoading(); });
    EXPECT_EQ(User::cur().Gold(), cost);
    EXPECT_EQ(LastFloatingText(), "The team could not be created. Please try again.");
    Log::TakeErrors();

    Device::SetOffline(false);
    // Creating waits for the manager to know that the player has no team, which it learns again
    // after the connection returns.
    StepUntil([] { return TeamsManager::state() == TeamsManager::State::NoTeam; });
    // The name is still in the field from the failed attempt, so a retry is a single tap.
    Tap(panel->createButton->button);
    // Held at once: what is spent meanwhile cannot take the balance below zero.
    EXPECT_EQ(User::cur().Gold(), 0);
    StepUntil([] { return TeamsManager::state() == TeamsManager::State::HasTeam; });
    EXPECT_EQ(User::cur().Gold(), 0);
    EXPECT_EQ(TeamsManager::CurrentTeamChatData()->teamName, "Koi Pond");

    // One coin short. The message names 10 coins, so the player holds 9 here.
    User::cur().SetGold(cost - 1);
    Tap(panel->createButton->button);
    EXPECT_EQ(LastFloatingText(), "You need 10 coins to create a team.");
}

TEST_F(LiveTeamScreens, TheLeaderSeesMatesChangeAndASecondEditStartsFromTheFirst) {
    Found("Lotus Lanterns");
    const Mate bo(backend, "bo-device", "Mate<b>");
    bo.Post("teams/join_team", {{"teamID", TeamsManager::CurrentTeamChatData()->teamID}, {"level", 30}});
    // The mate joins from outside, so the leader's side learns of it by a message and has to be
    // stepped until both members are in.
    StepUntil([] { return TeamsManager::CurrentTeamChatData()->membersDict.size() == 2; });

    const auto popup = Instantiate(BuildMyTeamDetailsPopup, SceneRoot());
    popup->Open(TeamsManager::CurrentTeamChatData()->teamID);
    StepUntil([&] { return popup->teamData.has_value(); });
    Settle();
    EXPECT_TRUE(popup->editButtonGO->activeSelf());
    // The return type is spelled out because the empty `{}` gives the compiler nothing to deduce
    // from. Rows are looked up anew on each call, and an empty result is how the kick below is
    // seen to have worked.
    const auto rowOf = [&](const std::string& id) -> Ref<MyTeamMemberVisual> {
        for (const auto& row : popup->object().GetAllInChildren<MyTeamMemberVisual>()) {
            if (row->curMemberData->deviceID == id) return row;
        }
        return {};
    };
    ASSERT_TRUE(rowOf(bo.id()));

    // Promote by the box; the row learns of it from the team's message.
    Tap(rowOf(bo.id())->button);
    const auto box = Shown<Teams_TeamMemberActionBox>();
    ASSERT_TRUE(box);
    Tap(box->promoteButton);
    Tap(Shown<PopupYesNo>()->yesButton);
    StepUntil([&] { return rowOf(bo.id())->curMemberData->role == TeamMemberRole::CoLeader; });
    EXPECT_EQ(rowOf(bo.id())->roleField->text(), "Co-leader");

    // A kick takes the row out.
    Tap(rowOf(bo.id())->button);
    Tap(Shown<Teams_TeamMemberActionBox>()->kickButton);
    Tap(Shown<PopupYesNo>()->yesButton);
    // A kick is confirmed twice, unlike the promotion above, so a second question follows the
    // first.
    Tap(Shown<PopupYesNo>()->yesButton);
    StepUntil([&] { return !rowOf(bo.id()); });

    // The first pass turns an open team into a closed one and writes a description. The second
    // saves without touching anything, so the values checked after the loop also prove that an
    // untouched save does not bring the old ones back.
    for (const bool closed : {true, false}) {
        Tap(popup->editButton);
        const auto edit = Shown<Teams_EditTeamPopup>();
        ASSERT_TRUE(edit);
        // The second edit opens with the first one's type, not with the one the popup loaded.
        EXPECT_EQ(edit->rules->isClosed, !closed) << closed;
        if (closed) {
            Tap(edit->rules->teamTypeRightButton);
            edit->teamDescriptionInputField->SetText("Friendly koi");
        }
        Tap(edit->saveButton->button);
        // `edit` turns false when its popup is gone, which marks the end of the save.
        StepUntil([&] { return !edit; });
        Settle();
    }
    EXPECT_EQ(popup->teamTypeText->text(), "Closed");
    EXPECT_EQ(popup->teamData->description, "Friendly koi");
}

TEST_F(ScriptedTeams, TheRequiredLevelStepsWithinTheLeadersReachAndNeverBelowZero) {
    User::cur().SetLevel(120);
    const auto popup = Instantiate(BuildEditTeamPopup, SceneRoot());
    // A level off the steps, as a team made elsewhere may carry.
    popup->Open(0, "Koi", "", false, 75);
    Settle();
    const Ref<TeamRulesControls> rules = popup->rules;
    std::vector<int> levels;
    for (int i = 0; i < 3; ++i) {
        Tap(rules->requiredLevelLeftButton);
        levels.push_back(rules->requiredLevel);
    }
    for (int i = 0; i < 3; ++i) {
        Tap(rules->requiredLevelRightButton);
        levels.push_back(rules->requiredLevel);
    }
    // Steps are 50 wide. Going down from 75 gives 25, then 0 instead of -25, then 0 again. Going
    // up gives 50 and 100; the next would be 150, above the player's level 120, so it stays at 100
    // and the message appears.
    EXPECT_THAT(levels, ElementsAre(25, 0, 0, 50, 100, 100));
    EXPECT_EQ(rules->requiredLevelText->text(), "100");
    EXPECT_EQ(LastFloatingText(), "You can't ask for a level higher than your own.");
}

TEST_F(ScriptedTeams, EachFormHasItsButtonRightUnderItsSteppers) {
    // In units of the form's layout: as far apart as rows of a form are, and not a row's height more.
    const auto band = [](const Object& rules, const Object& button) {
        // World units per layout unit, so the limits hold at any canvas scale. If the form is
        // drawn at half size, a world gap of 30 counts as 60.
        const float unit = rules.worldRect().height / rules.rect().height;
        // The y axis points up: this is the bottom edge of the steppers less the top edge of the
        // button, and it turns negative if the two overlap.
        return (rules.worldRect().y - button.worldRect().yMax()) / unit;
    };
    const auto popup = Instantiate(BuildEditTeamPopup, SceneRoot());
    popup->Open(0, "Koi", "", false, 0);
    const auto create = BuildCreatePanel(Screen());
    Settle();
    for (const float gap : {band(popup->rules->object(), popup->saveButton->object()),
                            band(create->rules->object(), create->createButton->object())}) {
        EXPECT_GT(gap, 30);
        EXPECT_LT(gap, 110);
    }
}

TEST_F(ScriptedTeams, AFailedLeaveKeepsThePlayerAndFreesTheButton) {
    LogIn();
    const auto popup = Instantiate(BuildMyTeamDetailsPopup, SceneRoot());
    OpenTeamDetailsCanvas(*popup->canvas);
    MyTeamDetailsData team;
    team.teamID = "T";
    popup->Show(team);
    Settle();
    server.On("/teams/leave_team", Reply::Status(500));
    Tap(popup->leaveButton->button);
    Tap(Shown<PopupYesNo>()->yesButton);
    Settle();
    EXPECT_FALSE(popup->leaveButton->IsLoading());
    EXPECT_EQ(LastFloatingText(), "You could not leave the team. Please try again.");
    EXPECT_EQ(TeamsManager::state(), TeamsManager::State::HasTeam);
    // Exactly one request: a failed leave is not repeated behind the player's back, and filling
    // the popup through `Show` sent none.
    EXPECT_THAT(Sent(), ElementsAre(HasSubstr("leave_team")));
    Log::TakeErrors();
}

TEST_F(ScriptedTeams, TheTabShowsTheContentOfTheStateAndTheLockedOneNamesTheFirstOpenLevel) {
    // A player exactly at this level is still locked out, so the label has to name the next one:
    // 21 when the rule says 20.
    User::cur().SetLevel(TeamsManager::rules.unlockAfterLevel);
    const TeamsTab tab = BuildTeamsTab(Screen(), {});
    Settle();
    EXPECT_TRUE(tab.manager->lockedContent->activeSelf());
    EXPECT_FALSE(tab.manager->findTeamContent->activeSelf());
    EXPECT_EQ(tab.manager->lockedContent->GetInChildren<Teams_LockedPanel>()->textField->text(),
              "Reach level 21 to join a team!");

    User::cur().SetLevel(kLevel);
    LogIn();
    // The tab built before the login switches by itself; nothing rebuilds it.
    EXPECT_TRUE(tab.manager->chatContent->activeSelf());
    EXPECT_FALSE(tab.manager->lockedContent->activeSelf());
}

TEST_F(ScriptedTeams, ARowFollowsTheJoinRequestsOfAReplacedProfile) {
    LogIn();
    const auto row = BuildFoundTeamVisual(Screen());
    FoundTeamData team;
    team.teamID = "X";
    row->Init(team);
    Settle();
    // Establishes that the row starts as not pending, so the change below can come from nothing
    // but the added request.
    EXPECT_FALSE(row->isPending);

    // A new login replaces the profile: the row must hear the new one's list, not the dropped one's.
    server.On("/social/get/", Reply::Ok(R"({"nickname":"Me","country":"NZ","teamData":{"teamID":"T"}})"));
    ASSERT_TRUE(Await(SocialManager::Get()));
    // Added to the list of the new profile after the row was set up with the old one. The row is
    // checked without a further step, so it has to react to the change itself.
    SocialManager::userSocialData()->teamData.teamIDsOfJoinRequested.Add("X");
    EXPECT_TRUE(row->isPending);
    Tap(row->viewButton);
    EXPECT_EQ(LastFloatingText(), "Join request sent!");
}

TEST_F(ScriptedTeams, AMemberOfflineShowsWhenLastSeenAndPresenceEventsMoveIt) {
    LogIn();
    // The last-seen times are counted back from the same clock the popup reads, so the labels do
    // not depend on when the test runs.
    const DateTime now = *Services::timer->Now();
    MyTeamDetailsData team;
    team.teamID = "T";
    for (const auto& [id, ago, online] : {std::tuple{"me/1", TimeSpan(), true},
                                          {"bo", TimeSpan::FromSeconds(9), false},
                                          {"cy", TimeSpan::FromMinutes(200), false}}) {
        MyTeamDetailsMember member;
        member.deviceID = id;
        member.nickname = id;
        member.lastSeen = now - ago;
        member.isOnline = online;
        team.members.Add(member);
    }
    const auto popup = Instantiate(BuildMyTeamDetailsPopup, SceneRoot());
    OpenTeamDetailsCanvas(*popup->canvas);
    popup->Show(team);
    Settle();
    const auto row = [&](const std::string& id) {
        for (const auto& visual : popup->object().GetAllInChildren<MyTeamMemberVisual>()) {
            if (visual->curMemberData->deviceID == id) return visual;
        }
        // A missing member gives an empty `Ref`, of the same type as the other return so that the
        // lambda's type can be deduced.
        return Ref<MyTeamMemberVisual>();
    };
    EXPECT_TRUE(row("me/1")->onlineIcon->activeSelf());
    EXPECT_FALSE(row("me/1")->lastSeenTextPanel->activeSelf());
    EXPECT_EQ(row("bo")->lastSeenTextField->text(), "Just now");
    // Whole hours are shown, rounded down: 200 minutes are 3 hours and 20 minutes. The 9 seconds
    // of "bo" are too short for a number.
    EXPECT_EQ(row("cy")->lastSeenTextField->text(), "3h ago");

    // The events are checked with no step after them, so the row has to change within the call.
    TeamsManager::OnMemberOnlineEvent("cy");
    EXPECT_TRUE(row("cy")->onlineIcon->activeSelf());
    EXPECT_FALSE(row("cy")->lastSeenTextPanel->activeSelf());
    TeamsManager::OnMemberOfflineEvent("cy");
    // Going offline sets the last-seen time anew; the 200 minutes from the loaded data no longer
    // count.
    EXPECT_EQ(row("cy")->lastSeenTextField->text(), "Just now");
}

}  // namespace
}  // namespace kio
