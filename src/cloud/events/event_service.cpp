/*
 * Instantiates `EventService` for the seven timed events, each with its own static rules and
 * record.
 */
#include "cloud/events/bunny_race.h"
#include "cloud/events/event_service_definitions.h"
#include "cloud/events/score_events.h"
#include "cloud/events/team_events.h"
#include "cloud/events/waters_path.h"

namespace kio::inline Pellucor::inline Cloud {

// The arguments must match those of the event's base class exactly, since another set is another
// type with separate state.
template class EventService<TournamentsConfig, TournamentRules, TournamentData>;
template class EventService<BadgeRunConfig, BadgeRunRules, BadgeRunData>;
template class EventService<WeeklyContestConfig, WeeklyContestRules, WeeklyContestData>;
// Races pass `RaceState`; the events that omit it get `ScoreEventState`.
template class EventService<BunnyRaceConfig, BunnyRaceRules, BunnyRaceData, RaceState>;
template class EventService<WatersPathConfig, WatersPathRules, WatersPathData, RaceState>;
template class EventService<TeamFestivalsConfig, TeamFestivalRules, TeamFestivalData>;
template class EventService<DojoCupConfig, DojoCupRules, DojoCupData>;

}  // namespace kio::inline Pellucor::inline Cloud
