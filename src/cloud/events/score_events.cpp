/*
 * Holds the list of score events and the parts of their clients that are not templates. Each
 * ScoreEvent instantiation enters its hooks while static objects are initialised, and shared code
 * later walks them through All. Rows show the server's score, and the player's own row adds the
 * points still waiting to be sent.
 */
#include "cloud/events/score_events.h"

#include <vector>

#include "cloud/events/score_event_definitions.h"
#include "engine/base/immortal.h"
#include "engine/math/saturate.h"

namespace kio::inline Pellucor::inline Cloud {

// Entering may reallocate the vector and leave an earlier span dangling, so take the span only
// once static initialisation is done.
std::span<const ScoreEventHooks> ScoreEvents::All() { return Immortal<std::vector<ScoreEventHooks>>(); }

bool ScoreEvents::Enter(const ScoreEventHooks& hooks) {
    Immortal<std::vector<ScoreEventHooks>>().push_back(hooks);
    // The value exists only so that the call can initialise the static entered_.
    return true;
}

// With 5 points unsent, the player's own row of 40 shows 45 and another player's row of 40 stays
// 40.
int WithUnsent(const EventRow& row, int score, int unsent) { return row.isMe() ? SaturatingAdd(score, unsent) : score; }

// Explicit instantiation also defines the static members, and with them entered_, whose
// initialiser registers the event.
template class ScoreEvent<Tournaments, TournamentsConfig, TournamentRules, TournamentData>;
template class ScoreEvent<BadgeRun, BadgeRunConfig, BadgeRunRules, BadgeRunData>;
template class ScoreEvent<WeeklyContests, WeeklyContestConfig, WeeklyContestRules, WeeklyContestData>;

void ScoreRow::Fields(JsonFields& f) {
    EventPlayer::Fields(f);
    f("score", score);
}

int TournamentUser::Score() const { return WithUnsent(*this, score, Tournaments::AccumulatedScore()); }

// The fetch time and isFetched_ stay untouched, so this neither prolongs the cache nor lifts the
// NoInternet answer of Gate.
void Tournaments::SetCurTournament(std::shared_ptr<TournamentData> record) {
    current_ = std::move(record);
    changed_();
}

int BadgeRunUser::Score() const { return WithUnsent(*this, score, BadgeRun::AccumulatedScore()); }

int WeeklyContestUser::Score() const { return WithUnsent(*this, score, WeeklyContests::AccumulatedScore()); }

void WeeklyContestUser::Fields(JsonFields& f) {
    EventRow::Fields(f);
    f("premiumData", premiumData);
    f("score", score);
    f("set_date", set_date);
    f("teamID", teamID);
    f("teamName", teamName);
    f("teamEmblem", teamEmblem);
}

WeeklyContests::State WeeklyContests::state() {
    // The unlock is tested ahead of Gate, which would answer NoInternet first. The window passed
    // on is open at all times.
    return isUnlocked() ? StateIn([] { return true; }) : State::Disabled;
}

Task<bool> WeeklyContests::Claim() {
    const auto next = Read(co_await config().Get(PathForMe("claim")));
    if (!next) co_return false;
    // Dropped before Take raises the change event, or listeners would see the old contest's points
    // added to the player's row in the next one.
    DropUnsentScore();
    // The claim is taken on any 200, so the reward is due even when the next contest lacks the player.
    Take(*next);
    co_return true;
}

}  // namespace kio::inline Pellucor::inline Cloud
