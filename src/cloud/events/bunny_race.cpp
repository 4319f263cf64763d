/*
 * Runs the bunny race for this player: joining, reporting the level, working out the state and
 * claiming. Requests store the server's record in `current_`, and the state and places are
 * computed from it at each read, with the own score taken from the level on this device. A
 * successful claim notes the time and drops the record.
 */
#include "cloud/events/bunny_race.h"

#include <algorithm>

#include "cloud/events/event_windows.h"
#include "data/rules/general_rules.h"
#include "data/user/timers/server_time.h"
#include "data/user/user.h"
#include "engine/task/promise.h"
#include "platform/json/json_fields.h"

namespace kio::inline Pellucor::inline Cloud {
namespace {

constexpr int kWinners = 3;

bool HasFinished(const BunnyRaceUser& user) { return user.score() >= BunnyRace::MaxScore; }

Json WithLevel(const char* member) { return Json::Object({{member, User::cur().level()}}); }

}  // namespace

void BunnyRaceRules::Fields(JsonFields& f) {
    PrizeRules::Fields(f);
    // Starts from the present value, so the same call serves both reading and writing, in whole
    // minutes.
    int minutes = static_cast<int>(rejoinAfter.totalMinutes());
    f("rejoin_after_minutes", minutes);
    if (f.reading()) rejoinAfter = TimeSpan::FromMinutes(minutes);
}

int BunnyRaceUser::score() const {
    // From a start at level 20, level 27 scores 7, and level 35 is capped at 10.
    return isMe() ? LevelsWon(start_level, User::cur().level(), BunnyRace::MaxScore) : scoreOrig();
}

int BunnyRaceUser::scoreOrig() const { return LevelsWon(start_level, cur_level, BunnyRace::MaxScore); }

void BunnyRaceUser::Fields(JsonFields& f) {
    EventPlayer::Fields(f);
    f("start_level", start_level);
    f("cur_level", cur_level);
    f("set_date", set_date);
}

std::vector<const BunnyRaceUser*> BunnyRaceData::Places() const {
    return RaceOrder(users, [](const BunnyRaceUser& user) { return user.score(); }, &BunnyRaceUser::set_date);
}

BunnyRace::State BunnyRace::state() {
    // The order matters: the gate and the cooldown hide even a race in progress, and joining is
    // weighed only when there is no race with an own row.
    if (const auto gated = Gate()) return *gated;
    if (isInCooldown()) return State::Disabled;
    if (!isBunnyRaceExists()) return StateOutside(isEventActive() && canPlayEnoughLevels());
    return isBunnyRaceOver() || isMyScoreMax() || isEnoughUsersCompleted() ? State::CanComplete : State::Active;
}

bool BunnyRace::isEventActive() { return EventWindows::IsBetween(DayOfWeek::Monday, DayOfWeek::Thursday); }

bool BunnyRace::isMyScoreMax() { return isBunnyRaceExists() && HasFinished(*current_->Me()); }

bool BunnyRace::isEnoughUsersCompleted() {
    return current_ && std::count_if(current_->users.begin(), current_->users.end(), HasFinished) >= kWinners;
}

// Leaves room for the full race: with a highest level of 100, level 90 may still join and 91 may
// not.
bool BunnyRace::canPlayEnoughLevels() { return User::cur().level() <= Rules::general.maxLevel() - MaxScore; }

bool BunnyRace::isInCooldown() {
    const auto now = ServerNow();
    return !now || *now < User::cur().bunnyRaceData.lastClaimDate;
}

bool BunnyRace::ShouldCompleteWithNoRewards() {
    if (state() != State::CanComplete) return false;
    // `CanComplete` implies a record with an own row, so neither `current_` nor the search can
    // come up empty.
    const auto places = current_->Places();
    const auto myPlace = std::find(places.begin(), places.end(), current_->Me()) - places.begin();
    // Places count from 0, so 0 to 2 are winners. Second place with a score of 6 when time runs
    // out still earns nothing, since the goal was not reached.
    return myPlace >= kWinners || !isMyScoreMax();
}

Task<bool> BunnyRace::GetBunnyRace() { return state() == State::Disabled ? Completed(false) : FetchUnlessCached(); }

Task<bool> BunnyRace::JoinBunnyRace() {
    return StoreAnswer(config().Post(PathForMe("join"), WithLevel("start_level")));
}

Task<bool> BunnyRace::SetCurLevel() {
    return StoreAnswer(config().Post(PathForMe("set_cur_level"), WithLevel("cur_level")));
}

Task<bool> BunnyRace::Claim() {
    // A refused claim keeps the race, so it can be tried again.
    if (!(co_await config().Get(PathForMe("claim"))).ok()) co_return false;
    if (const auto now = ServerNow()) User::cur().bunnyRaceData.lastClaimDate = *now;
    Store(nullptr);
    co_return true;
}

}  // namespace kio::inline Pellucor::inline Cloud
