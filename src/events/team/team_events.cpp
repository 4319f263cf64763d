/*
 * Describes the festival and the cup as two tables of functions, which the shared home entry reads
 * instead of knowing either event. Each function asks its service when called, so a table is built
 * once and still gives current answers. The two events are tied together by TeamEventGivesWay:
 * each table passes its own phase and end first and the other's second, and listens to the other's
 * changes as well as its own. Joining goes through the player's current team.
 */
#include "events/team/team_events.h"

#include <algorithm>

#include "cloud/events/team_events.h"
#include "cloud/teams/teams_manager.h"
#include "engine/task/promise.h"
#include "events/common/event_tables.h"
#include "events/home_button_counters.h"
#include "events/team/team_cup_popup.h"
#include "events/team/team_festival_popup.h"
#include "events/team/team_rules.h"
#include "home/menu/menu_service_locator.h"
#include "home/tabs/tab_controller.h"

namespace kio {
namespace {

// Copies the contributors into the shared ranking type. They are handed over in ContributorOrder,
// the order the cup popup also uses to find the player's own place.
Standings TeamStandings(const std::vector<const TeamEventPlayer*>& contributors) {
    std::vector<RankedPlayer> players;
    for (const TeamEventPlayer* player : ContributorOrder(contributors)) {
        players.push_back({player->Name(), player->Icon(), player->PremiumType(), player->score, player->isMe()});
    }
    return RankByScore(std::move(players));
}

// Both states with a settled answer count as connected, including having no team.
bool TeamsConnected() { return TeamsManager::state() != TeamsManager::State::NotConnected; }

// Both services join by team id, so the call is passed in as a function. Without a team it answers
// false and sends nothing.
Task<bool> JoinWithTeam(Task<bool> (*join)(const std::string&)) {
    const auto team = TeamsManager::CurrentTeamChatData();
    if (!team) return Completed(false);
    return join(team->teamID);
}

bool HasTeam() { return TeamsManager::state() == TeamsManager::State::HasTeam; }

/// The festival's id with the chests the player has claimed in it and whether they have ended it, which each claim
/// of the festival changes; empty once the server shows it no more, and none until it has answered in this run.
std::optional<std::string> FestivalClaimsOfMe() {
    const auto festival = TeamFestivals::curTeamFestival();
    const std::optional<std::string> room = RoomOf<TeamFestivals>(festival, &TeamFestivalData::_id);
    // No value and an empty id mean different things to the caller, so both are passed on
    // unchanged.
    if (!room || room->empty()) return room;
    std::string claims = *room;
    const TeamFestivalPlayer* me = FindMe(festival->contributors);
    if (me) {
        // Sorted in a copy, so the record keeps its order and the text does not depend on the
        // order of claiming. A room "abc" with chests 2 and 0 claimed and the festival ended gives
        // "abc/0/2/completed".
        std::vector<int> chests = me->claimed_chests;
        std::sort(chests.begin(), chests.end());
        for (const int chest : chests) claims += "/" + std::to_string(chest);
        if (me->completed) claims += "/completed";
    }
    return claims;
}

void ShowTeamTab() {
    // Checked before asking for the tab controller, as there may be no menu to switch.
    if (!MenuServiceLocator::instance) return;
    if (const auto tabs = MenuServiceLocator::tabController()) tabs->ChangeTab(TabController::Tab::team);
}

}  // namespace

bool TeamEventGivesWay(EventPhase own, EventPhase other, std::optional<DateTime> ownEnd,
                       std::optional<DateTime> otherEnd, bool teamsConnected) {
    // Until the other event has answered it might turn out to be waiting for a claim, so this one
    // holds back.
    if (other == EventPhase::Offline || !teamsConnected) return true;
    if (other != EventPhase::Claim) return false;
    // Of two waiting claims the earlier end goes first. If this one ends at 12:00 and the other at
    // 10:00, this one gives way; asked from the other side, the answer is no. Equal or unknown
    // ends hide neither.
    return own != EventPhase::Claim || (ownEnd && otherEnd && *ownEnd > *otherEnd);
}

// The table is made on the first call, and later calls return the same object, so callers may keep
// the reference.
const EventEntry& TeamFestivalEntry() {
    static const EventEntry entry{
        .name = "TeamFestival",
        .titleKey = "team_festival_title",
        .joinTextKey = "team_festival_join_text",
        .icon = "events/team_festival",
        .pointsIcon = "events/blossom",
        .phase = [] { return PhaseOf(TeamFestivals::state()); },
        .changed = []() -> Event<>& { return TeamFestivals::OnCurTeamFestivalChanged; },
        .fetch = [] { return TeamFestivals::Get(); },
        .join = [] { return JoinWithTeam(&TeamFestivals::Join); },
        .claim = [] { return TeamFestivals::Complete(); },
        .roomId = FestivalClaimsOfMe,
        .windowTimeLeft = [] { return TeamFestivals::EventTimeLeft(); },
        .endDate = [] { return EndOf(TeamFestivals::curTeamFestival()); },
        .standings =
            [] {
                // Holding the record in a local keeps the contributors alive while the ranking
                // works on pointers to them.
                const auto festival = TeamFestivals::curTeamFestival();
                return festival ? TeamStandings(Rows(festival->contributors)) : Standings{};
            },
        .prize =
            [](int place) {
                // A place without a reward gives an empty list, not a list with an empty reward in
                // it.
                const auto reward = PlaceReward(TeamFestivals::topPlayerRewards(), place);
                return reward ? std::vector{*reward} : std::vector<Reward>{};
            },
        .chestPlaces = 0,
        .pointsToShow = [] { return HomeButtonRewardCalculator_TeamFestivals::blossomsToAdd; },
        .pointsShown = [] { HomeButtonRewardCalculator_TeamFestivals::blossomsToAdd = 0; },
        .alsoChanged = {[]() -> Event<>& { return DojoCups::OnCurDojoCupChanged; },
                        []() -> Event<>& { return TeamsManager::OnConnectionChanged; },
                        []() -> Event<>& { return TeamsManager::OnTeamChatDataChanged; }},
        .hides =
            [] {
                // This answer rests on the cup's phase and end and on the connection, which is why
                // their events are listed in alsoChanged. An input added here needs its event
                // there, or the button would keep an outdated state.
                return TeamEventGivesWay(PhaseOf(TeamFestivals::state()), PhaseOf(DojoCups::state()),
                                         EndOf(TeamFestivals::curTeamFestival()), EndOf(DojoCups::curDojoCup()),
                                         TeamsConnected());
            },
        .claimWaitsForTap = true,
        .markWhileRunning =
            [] {
                // A running festival can already have something to collect: its chests open as the
                // team reaches the targets, before the end.
                const auto festival = TeamFestivals::curTeamFestival();
                return festival && !ClaimableChests(*festival).empty();
            },
        .joinAllowed = HasTeam,
        .joinElsewhere = ShowTeamTab,
        .openScreen = [] { return OpenTeamFestivalPopup(); },
    };
    return entry;
}

// Built like the festival's table, with the roles of the two events exchanged.
const EventEntry& TeamCupEntry() {
    static const EventEntry entry{
        .name = "DojoCup",
        .titleKey = "dojo_cup_title",
        .joinTextKey = "dojo_cup_join_text",
        .icon = "events/team_cup",
        .pointsIcon = "events/belt",
        .phase = [] { return PhaseOf(DojoCups::state()); },
        .changed = []() -> Event<>& { return DojoCups::OnCurDojoCupChanged; },
        .fetch = [] { return DojoCups::Get(); },
        .join = [] { return JoinWithTeam(&DojoCups::Join); },
        .claim = [] { return DojoCups::Complete(); },
        .roomId = [] { return RoomOf<DojoCups>(DojoCups::curDojoCup(), &DojoCupData::_id); },
        .windowTimeLeft = [] { return DojoCups::EventTimeLeft(); },
        .endDate = [] { return EndOf(DojoCups::curDojoCup()); },
        .standings =
            [] {
                // The standings cover the members of the player's own team, not the teams against
                // each other. With no team in the record they are empty.
                const auto cup = DojoCups::curDojoCup();
                return cup && cup->myTeam ? TeamStandings(Rows(cup->myTeam->contributors)) : Standings{};
            },
        .prize =
            [](int place) {
                const auto reward = PlaceReward(DojoCups::topPlayerRewards(), place);
                return reward ? std::vector{*reward} : std::vector<Reward>{};
            },
        .chestPlaces = 0,
        .pointsToShow = [] { return HomeButtonRewardCalculator_DojoCup::beltsToAdd; },
        .pointsShown = [] { HomeButtonRewardCalculator_DojoCup::beltsToAdd = 0; },
        .alsoChanged = {[]() -> Event<>& { return TeamFestivals::OnCurTeamFestivalChanged; },
                        []() -> Event<>& { return TeamsManager::OnConnectionChanged; },
                        []() -> Event<>& { return TeamsManager::OnTeamChatDataChanged; }},
        .hides =
            [] {
                // The same rule seen from the cup's side. Because the arguments are exchanged, two
                // claims with different ends leave exactly one button: the festival's answer and
                // this one cannot both be yes through the comparison of ends.
                return TeamEventGivesWay(PhaseOf(DojoCups::state()), PhaseOf(TeamFestivals::state()),
                                         EndOf(DojoCups::curDojoCup()), EndOf(TeamFestivals::curTeamFestival()),
                                         TeamsConnected());
            },
        .claimWaitsForTap = true,
        .timeWhileJoining = true,
        .joinAllowed = HasTeam,
        .joinElsewhere = ShowTeamTab,
        .openScreen = [] { return OpenTeamCupPopup(); },
    };
    return entry;
}

}  // namespace kio
