/*
 * Shows the team screens with sample teams: the team tab in each of its states, the details
 * popups, the action boxes and the emblem, profile and edit forms. The Sample functions build the
 * data and the Show functions hand it to the views, so no team has to exist. Tab entries set the
 * player's level in their prepare step, then ShowTeamsTab changes the tab and forces the wanted
 * content. Names and descriptions are long on purpose, to strain the layouts.
 */
#include <string>
#include <vector>

#include "app/catalogue/tables.h"
#include "core/services/services.h"
#include "core/time/timer_manager.h"
#include "data/user/user.h"
#include "engine/engine.h"
#include "engine/object/prefab.h"
#include "engine/task/wait.h"
#include "engine/text/text.h"
#include "engine/text/text_field.h"
#include "home/menu/menu_service_locator.h"
#include "home/tabs/tab_controller.h"
#include "platform/time/clock.h"
#include "social/profile/edit_profile_popup.h"
#include "social/teams/found_team_details.h"
#include "social/teams/member_action_box.h"
#include "social/teams/my_team_details.h"
#include "social/teams/team_emblem.h"
#include "social/teams/team_forms.h"
#include "social/teams/team_info_box.h"
#include "social/teams/team_lists.h"
#include "social/teams/teams_tab.h"
#include "ui/widgets/tabs.h"

namespace kio {
namespace {

using Tab = TabController::Tab;

// As long as the server lets them be.
const std::string kLongTeamName =
    "The Lotus Pond Lantern Keepers of the Misty Bamboo Valley, Who Never Give Up on a Tough Tile Puzzle!";
// Carries a markup tag among the words, to show how typed markup comes out.
const std::string kLongDescription =
    "We play every day and help each other out with lives. Friendly players of every level are welcome, "
    "as long as they <b>share</b> lives and cheer for each other. Festival weekends are our favourite: we "
    "aim for all three chests and the top of the cup. Say hello in the chat when you join, and tell us your "
    "favourite room! Inactive members are removed after two weeks, so that there is room for new friends. "
    "Have fun and keep matching! We trade tips on every new room too, and cheer for every win as one.";
// Several scripts, a lone angle bracket and a very wide name. The loops below count on eight
// entries, so a shorter list would be read past its end.
const char* const kNames[] = {"Kiomaster<3 Lot", "Sakura Breeze", "東京の達人さん", "Bambus Meister",
                              "نجمة الحديقة",    "Koi Keeper",    "Lantern Light",  "WWWWWWWWWWWWWWW"};

/// A leaderboard's team row, with its box open.
void OpenTeamInfoBox() {
    Object& screen = kit::ScreenCanvas(SceneRoot(), "TeamRow");
    Object& row = kit::Row(screen, "Row", At(0, 200).Sized(900, 150));
    BuildTeamEmblem(row, "Emblem", AtLeft(90).Sized(130))->Init(2);
    kit::TextLabel(row, "Name", TextStyle::Name, AtLeft(170).Sized(380, 70).Pivoted(Edge::kLeft), kLongTeamName);
    // The row around it is plain scenery; the box gets its team from this id.
    BuildTeamInfoActionBox(row)->Open("t2");
}

void OpenEditProfile() {
    const auto popup = Instantiate(BuildTournamentEditProfilePopup, SceneRoot());
    popup->nameInputField->SetText("Lotus Blossom99");
    popup->OpenAsync();
}

std::vector<FoundTeamData> SampleTeams() {
    std::vector<FoundTeamData> teams;
    for (int i = 0; i < 8; ++i) {
        FoundTeamData team;
        team.teamID = "t" + std::to_string(i);
        // The first team takes the long name, so kNames[0] goes unused here. Team 3 becomes
        // "Bambus Meister Team" with emblem 9 and 50 - 18 = 32 members.
        team.teamName = OutsideSample(i == 0 ? kLongTeamName : std::string(kNames[i]) + " Team");
        team.emblem = i * 3;
        team.member_count = 50 - i * 6;
        teams.push_back(team);
    }
    return teams;
}

FoundTeamDetailsData SampleFoundTeam() {
    FoundTeamDetailsData team;
    team.teamID = "t0";
    team.teamName = OutsideSample(kLongTeamName);
    team.description = OutsideSample(kLongDescription);
    team.emblem = 4;
    team.isClosed = true;
    team.requiredLevel = 50;
    team.total_donations = 1284;
    // Twelve members share eight names, so member 8 repeats the first. Levels fall from 400 to
    // 147.
    for (int i = 0; i < 12; ++i) {
        FoundTeamMemberData member;
        member.deviceID = "m" + std::to_string(i);
        member.nickname = OutsideSample(kNames[i % 8]);
        member.icon = i;
        member.level = 400 - i * 23;
        // Index 0 leads, 1 and 2 are co-leaders and the other nine are plain members.
        member.role = i == 0 ? TeamMemberRole::Leader : i < 3 ? TeamMemberRole::CoLeader : TeamMemberRole::Member;
        team.members.push_back(member);
    }
    return team;
}

MyTeamDetailsData SampleMyTeam() {
    MyTeamDetailsData team;
    team.teamID = "t0";
    team.teamName = OutsideSample(kLongTeamName);
    team.description = OutsideSample(kLongDescription);
    team.emblem = 9;
    team.requiredLevel = 100;
    // The times since each member was seen are reckoned from the timer, so it must hold a time;
    // one already there is kept.
    if (!Services::timer->Now()) Services::timer->SetFetchedDate(Clock::UtcNow());
    // Read once, so all rows count back from the same moment. Member 2 was seen 25 * 8 + 7 = 207
    // minutes before it, member 5 3132 minutes, a little over two days.
    const DateTime now = *Services::timer->Now();
    for (int i = 0; i < 12; ++i) {
        MyTeamDetailsMember member;
        member.deviceID = "m" + std::to_string(i);
        member.nickname = OutsideSample(kNames[i % 8]);
        member.icon = i;
        member.level = 400 - i * 23;
        // Falls by 7 a row and is still 13 for the last member.
        member.donations = 90 - i * 7;
        // Members 0, 3, 6 and 9 are online.
        member.isOnline = i % 3 == 0;
        // Seen from a few minutes to a few days ago, so that the rows show each unit of the time since.
        member.lastSeen = now.AddMinutes(-(i * i * i * 25.0 + 7));
        member.role = i == 0 ? TeamMemberRole::Leader : i < 3 ? TeamMemberRole::CoLeader : TeamMemberRole::Member;
        team.members.Add(member);
    }
    return team;
}

/// The team tab showing one content.
Task<> ShowTeamsTab(std::string content) {
    // `content` is taken by value because this coroutine goes on after the await, when the
    // caller's string may be gone.
    const Ref<TabController> tabs = MenuServiceLocator::tabController();
    Object& page = *tabs->DataOf(Tab::team).panel;
    // Given before the tab changes, so the join panel has teams to list when it appears.
    page.GetInChildren<Teams_JoinPanel>(true)->foundTeams = SampleTeams();
    // Awaited before the contents are switched below, so the choice made here comes after whatever
    // the tab change did.
    co_await tabs->ChangeTabAsync(Tab::team);
    const auto manager = page.GetInChildren<Home_TeamsManager>(true);
    for (const Ref<Object>& shown : {manager->lockedContent, manager->unlockedContent, manager->noInternetContent,
                                     manager->findTeamContent, manager->chatContent}) {
        // Matches by exact object name and turns the others off. "FindTeamContent1" and
        // "FindTeamContent2" match none of them, so at this point all five are hidden.
        shown->SetActive(shown->name == content);
    }
    // The panel may be missing, hence the check. When it is there it gets a sample emblem and name
    // whatever the content.
    if (const auto head = page.GetInChildren<Teams_MyTeamPanel>(true)) {
        head->emblemRenderer->Init(7);
        head->teamNameText->SetText(kLongTeamName);
    }
    // The find-team content has sections, chosen by the end of the name: no digit gives section 0,
    // "FindTeamContent2" gives '2' - '0' = 2. One digit is read, so sections above 9 can't be
    // named this way.
    if (const auto sections = manager->findTeamContent->Get<Tabs>(); sections && content.starts_with("FindTeam")) {
        sections->SetTab(content == "FindTeamContent" ? 0 : content.back() - '0');
        // Turns the content back on for the names with a digit, which the loop above had hidden.
        manager->findTeamContent->SetActive(true);
    }
}

/// The team tab, for a player at `level`, showing `content`.
CatalogueEntry TeamsTabEntry(std::string name, int level, std::string content) {
    // The functions run long after this call returns, so they keep their own copies of `content`
    // and `level`.
    return {.name = std::move(name),
            .open = [content] { ShowTeamsTab(content); },
            .prepare = [level] { User::cur().SetLevel(level); }};
}

Task<> ShowFoundTeam() {
    const auto popup = Instantiate(BuildFoundTeamDetailsPopup, SceneRoot());
    // Opens the canvas first, then waits while the popup is filled with the sample.
    OpenTeamDetailsCanvas(*popup->canvas);
    co_await popup->Show(SampleFoundTeam());
}

Task<> ShowMyTeam(bool withActionBox) {
    const auto popup = Instantiate(BuildMyTeamDetailsPopup, SceneRoot());
    OpenTeamDetailsCanvas(*popup->canvas);
    co_await popup->Show(SampleMyTeam());
    // The box hangs on a member's row, so it has to wait until Show has finished; without the box
    // the work ends here.
    if (!withActionBox) co_return;
    // Takes the first member row found in the popup.
    const auto row = popup->object().GetInChildren<MyTeamMemberVisual>();
    row->actionBoxPrefab.Instantiate(row->object())
        ->Init("m4", OutsideSample(kNames[4]), TeamMemberRole::Leader, TeamMemberRole::Member, 1);
}

}  // namespace

std::vector<CatalogueEntry> TeamEntries() {
    return {
        {"TournamentEditProfilePopup", OpenEditProfile},
        {"Teams_ChooseEmblemPopup", [] { Instantiate(BuildChooseEmblemPopup, SceneRoot())->Open(); }},
        TeamsTabEntry("Teams_LockedPanel", 5, "LockedContent"),
        TeamsTabEntry("Teams_UnlockedPanel", 30, "UnlockedContent"),
        TeamsTabEntry("Teams_NoInternetPanel", 30, "NoInternetContent"),
        TeamsTabEntry("Teams_JoinPanel", 30, "FindTeamContent"),
        TeamsTabEntry("Teams_SearchPanel", 30, "FindTeamContent1"),
        TeamsTabEntry("Teams_CreatePanel", 30, "FindTeamContent2"),
        TeamsTabEntry("Teams_MyTeamPanel", 30, "ChatContent"),
        {"FoundTeamDetailsPopup", ShowFoundTeam},
        {"TeamInfoActionBox", OpenTeamInfoBox},
        {"MyTeamDetailsPopup", [] { ShowMyTeam(false); }},
        {"Teams_TeamMemberActionBox", [] { ShowMyTeam(true); }},
        {"Teams_EditTeamPopup",
         [] {
             // The form opens filled in from the same sample as the details popup, so the long
             // name and description are tried in the input fields too.
             const MyTeamDetailsData team = SampleMyTeam();
             Instantiate(BuildEditTeamPopup, SceneRoot())
                 ->Open(team.emblem, team.teamName, team.description, true, team.requiredLevel);
         }},
    };
}

}  // namespace kio
