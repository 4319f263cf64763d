/*
 * Binds the tournament and the badge run to one common event interface, a table of texts, icons
 * and callbacks. Code that works on an entry needs no knowledge of which event it has: it asks for
 * phase, standings or prizes, and the lambdas forward to the event's own class. They read that
 * state on every call, so the entries can be built once and still follow a room that changes.
 */
#include "events/tournament/ranked_events.h"

#include "cloud/events/event_windows.h"
#include "cloud/events/score_events.h"
#include "events/common/event_tables.h"
#include "events/home_button_counters.h"

namespace kio {

// The time window is that of the golden tiles, and so are the points and their icon. Fields that
// are not named here keep the defaults of EventEntry, as claimShowsChest does.
const EventEntry& TournamentEntry() {
    // Designated initializers must follow the order in which EventEntry declares its fields. The
    // changed callback spells out its reference return type, since a deduced one would drop the
    // reference and listeners would not reach the event itself.
    static const EventEntry entry{
        .name = "Tournament",
        .titleKey = "tournament_title",
        .joinTextKey = "tournament_join_text",
        .icon = "events/tournament",
        .pointsIcon = "events/golden_tile",
        .claimedAnalyticsEvent = "c_tournament_claimed",
        .phase = [] { return PhaseOf(Tournaments::state()); },
        .changed = []() -> Event<>& { return Tournaments::OnCurTournamentChanged; },
        .fetch = [] { return Tournaments::GetTournament(); },
        .join = [] { return Tournaments::JoinTournament(); },
        .claim = [] { return Tournaments::Claim(); },
        .roomId = [] { return RoomOf<Tournaments>(Tournaments::curTournament(), &TournamentData::_id); },
        .windowTimeLeft = [] { return EventWindows::GoldenTileTimeLeft(); },
        .endDate = [] { return EndOf(Tournaments::curTournament()); },
        .standings = [] { return StandingsOf(Tournaments::curTournament()); },
        .prize = [](int place) { return PrizeOf(Tournaments::rewards(), place); },
        .pointsToShow = [] { return HomeButtonRewardCalculator_Tournaments::goldenTilesToAdd; },
        .pointsShown = [] { HomeButtonRewardCalculator_Tournaments::goldenTilesToAdd = 0; },
        .spinsWhileProfileIsMade = false,
        .strip = {.missingMeError = "My index not found in tournament!",
                  .infoKey = "tournament_join_info",
                  .artwork = "events/race_tournament",
                  .endedKey = "tournament_ended"},
    };
    return entry;
}

// Differs from the tournament in more than names: it runs in the pearl window, shows a chest on
// claiming and logs an analytics event for joining. The points work as a pair of calls in both
// entries: with 3 badges waiting, pointsToShow gives 3 until pointsShown zeroes the counter, so it
// must be called after the amount has been read.
const EventEntry& BadgeRunEntry() {
    static const EventEntry entry{
        .name = "BadgeRun",
        .titleKey = "badge_run_title",
        .joinTextKey = "badge_run_join_text",
        .icon = "events/badge_run",
        .pointsIcon = "events/badge",
        .claimedAnalyticsEvent = "c_badgerun_claimed",
        .phase = [] { return PhaseOf(BadgeRun::state()); },
        .changed = []() -> Event<>& { return BadgeRun::OnDataChanged; },
        .fetch = [] { return BadgeRun::Get(); },
        .join = [] { return BadgeRun::Join(); },
        .claim = [] { return BadgeRun::Claim(); },
        .roomId = [] { return RoomOf<BadgeRun>(BadgeRun::curBadgeRun(), &BadgeRunData::_id); },
        .windowTimeLeft = [] { return EventWindows::PearlTileTimeLeft(); },
        .endDate = [] { return EndOf(BadgeRun::curBadgeRun()); },
        .standings = [] { return StandingsOf(BadgeRun::curBadgeRun()); },
        .prize = [](int place) { return PrizeOf(BadgeRun::rewards(), place); },
        .claimShowsChest = true,
        .pointsToShow = [] { return HomeButtonRewardCalculator_BadgeRun::badgeToAdd; },
        .pointsShown = [] { HomeButtonRewardCalculator_BadgeRun::badgeToAdd = 0; },
        .strip = {.missingMeError = "My index not found in badge run!",
                  .infoKey = "badge_run_join_info",
                  .artwork = "events/race_badge",
                  .endedKey = "badge_run_ended",
                  .joinedAnalyticsEvent = "c_Start_BadgeRun"},
    };
    return entry;
}

}  // namespace kio
