/*
 * Fills the leaderboards tab and the weekly contest with made-up rows and opens the tab at the
 * wanted page. The prepare steps raise the player's level and, for the contest pages, hand over
 * the contest data; ShowLeaderboards then fills the lists, picks the page and changes the tab. One
 * row in the player and contest samples carries this device's id, so the player appears among the
 * others.
 */
#include "app/catalogue/tables.h"
#include "cloud/cloudsave/cloud_save.h"
#include "cloud/events/score_events.h"
#include "core/services/services.h"
#include "core/time/timer_manager.h"
#include "data/user/user.h"
#include "engine/engine.h"
#include "home/menu/menu_service_locator.h"
#include "home/tabs/tab_controller.h"
#include "platform/time/clock.h"
#include "social/leaderboards/leaderboard_lists.h"
#include "social/leaderboards/leaderboards_page.h"
#include "social/leaderboards/weekly_contest_panel.h"
#include "ui/kit/kit.h"

namespace kio {
namespace {

// As long as the server lets names be, and with markup that must show as typed.
constexpr const char* kNames[] = {"Mirela", "WWWWWWWWWWWWWWW", "<b>Bold</b> [x]", "Kaito", "Ana Lúcia",
                                  "Zeynep", "Søren",           "Nadia",           "Tomás", "Hikari"};
// The empty name stands for a player without a team; SampleTeams replaces it with a numbered name.
constexpr const char* kTeams[] = {"Tile Tigers", "WWWWWWWWWWWWWWWWWWWW", "", "<i>Duro</i> Friends", "Lantern Crew"};

// Counted from zero, so the player is seventh. A sample of six rows or fewer would leave the
// player out.
constexpr int kOwnPlace = 6;

std::vector<LeaderboardPlayerData> SamplePlayers(int count) {
    std::vector<LeaderboardPlayerData> rows(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        LeaderboardPlayerData& row = rows[static_cast<std::size_t>(i)];
        row.deviceID = i == kOwnPlace ? CloudSave::GetDeviceID() : "sample/" + std::to_string(i);
        // Levels fall by 7 a row, so the rows are in ranking order as they are made.
        row.data.level = 900 - 7 * i;
        row.socialData.nickname = OutsideSample(kNames[i % std::size(kNames)]);
        row.socialData.icon = i % 18;
        const std::string team = OutsideSample(kTeams[i % std::size(kTeams)]);
        // Row 7 takes team 7 % 5 = 2, the empty one, and keeps its default team data.
        if (!team.empty()) row.socialData.teamData = {.teamID = "T" + std::to_string(i), .teamName = team, .emblem = i};
    }
    return rows;
}

std::vector<LeaderboardTeamData> SampleTeams(int count) {
    std::vector<LeaderboardTeamData> rows(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        LeaderboardTeamData& row = rows[static_cast<std::size_t>(i)];
        row.teamID = "T" + std::to_string(i);
        const std::string team = kTeams[i % std::size(kTeams)];
        // Row 2 has the empty name and becomes "Team 3".
        row.teamName = OutsideSample(team.empty() ? "Team " + std::to_string(i + 1) : team);
        row.emblem = i;
        row.score = 40'000 - 311 * i;
        // Runs from 50 down to 21 and starts again at 50 on row 30.
        row.capacity = 50 - i % 30;
    }
    return rows;
}

/// The leaderboards tab of home, as a player reaches it, with that page shown.
Task<> ShowLeaderboards(TabLeaderboards::Page page) {
    const Ref<TabController> tabs = MenuServiceLocator::tabController();
    const Object& panel = *tabs->DataOf(TabController::Tab::leaderboards).panel;
    const auto lists = panel.GetAllInChildren<LeaderboardList>(true);
    for (std::size_t i = 0; i < lists.size(); ++i) {
        // Marks the list as fetched just now before the sample rows go in.
        lists[i]->lastFetchTime = Clock::Now();
        // The first two lists found under the panel take players and the rest take teams, so this
        // depends on the order of the lists in the panel.
        lists[i]->Show(i < 2 ? PlayerRecords(SamplePlayers(200)) : TeamRecords(SampleTeams(200)));
    }
    // Picks the page before the tab changes, so the tab comes up on it.
    panel.GetInChildren<TabLeaderboards>(true)->Show(page);
    co_await tabs->ChangeTabAsync(TabController::Tab::leaderboards);
}

void GiveSampleContest(bool over) {
    // The end date below is reckoned from the timer, and dereferencing it needs a time to be
    // there.
    if (!Services::timer->Now()) Services::timer->SetFetchedDate(Clock::UtcNow());
    auto contest = std::make_shared<WeeklyContestData>();
    // Either one hour ago, or two days, five hours and thirty minutes ahead.
    contest->endDate = *Services::timer->Now() + (over ? TimeSpan(-1, 0, 0) : TimeSpan(2, 5, 30, 0));
    for (int i = 0; i < 24; ++i) {
        WeeklyContestUser user;
        user.id = i == kOwnPlace ? CloudSave::GetDeviceID() : "sample/" + std::to_string(i);
        user.name = OutsideSample(kNames[i % std::size(kNames)]);
        user.icon = i % 18;
        // Scores run from 60 down to 14 over the 24 users; the player, at index 6, has 48.
        user.score = 60 - 2 * i;
        user.teamName = OutsideSample(kTeams[i % std::size(kTeams)]);
        if (!user.teamName.empty()) user.teamEmblem = i;
        contest->users.push_back(user);
    }
    WeeklyContests::SetWeeklyContestData(contest);
}

/// A player far enough on to have every tab of home.
void ReachTheTabs() { User::cur().SetLevel(30); }

}  // namespace

std::vector<CatalogueEntry> SocialEntries() {
    return {
        {.name = "LeaderboardPlayers",
         .open = [] { ShowLeaderboards(TabLeaderboards::players); },
         .prepare = ReachTheTabs},
        {.name = "LeaderboardTeams", .open = [] { ShowLeaderboards(TabLeaderboards::teams); }, .prepare = ReachTheTabs},
        {.name = "WeeklyContestPanel",
         .open = [] { ShowLeaderboards(TabLeaderboards::weekly); },
         .prepare =
             [] {
                 ReachTheTabs();
                 GiveSampleContest(false);
             }},
        {.name = "WeeklyContestOver",
         .open = [] { ShowLeaderboards(TabLeaderboards::weekly); },
         .prepare =
             [] {
                 ReachTheTabs();
                 GiveSampleContest(true);
             }},
    };
}

}  // namespace kio
