/*
 * Keeps the player's race room and works out from it the scores, the ranks, the winner and the
 * state to show. Room data is checked as it is read, so the scoring code can rely on a valid
 * stage. Requests that change the race send the player's level or the room id, and their answers
 * replace the cached room that the state queries read.
 */
#include "cloud/events/waters_path.h"

#include <algorithm>

#include "cloud/events/event_windows.h"
#include "core/log/jvx_debug.h"
#include "data/user/user.h"
#include "engine/task/promise.h"
#include "platform/json/json_fields.h"
#include "platform/text/strings.h"

namespace kio::inline Pellucor::inline Cloud {

// Enabled rules need a reward list for each of the three stages, so two lists throw. Disabled
// rules may come without any.
void WatersPathRules::Validate() const {
    if (enabled && rewards.size() < std::size(scoreRequiredToWin)) throw JsonError("a stage has no rewards");
}

void WatersPathPlayerData::Fields(JsonFields& f) {
    EventPlayer::Fields(f);
    f("startLevel", startLevel);
    f("curLevel", curLevel);
    f("state", state);
    f("setDate", setDate);
}

std::vector<Reward> WatersPathData::Rewards() const {
    const auto& rewards = WatersPath::rewards();
    // The cast turns a negative stage into a huge index, so it gives an empty list just as a stage
    // past the end does.
    return static_cast<std::size_t>(stage) < rewards.size() ? rewards[stage] : std::vector<Reward>();
}

const WatersPathPlayerData* WatersPathData::Winner() const {
    const auto order = Order();
    // Only the front row is tested, which relies on `Order` putting the leader first. The pointer
    // refers to a row of `players`, so it must not outlive the room or a change to that list.
    return !order.empty() && ScoreOf(*order.front()) >= MaxScore() ? order.front() : nullptr;
}

int WatersPathData::GetPlayerScore(const std::string& playerId) const {
    const auto found =
        std::find_if(players.begin(), players.end(), [&](const auto& row) { return row.id == playerId; });
    return found == players.end() ? 0 : ScoreOf(*found);
}

int WatersPathData::GetPlayerRank(const std::string& playerId) const {
    const auto order = Order();
    const auto found = std::find_if(order.begin(), order.end(), [&](const auto* row) { return row->id == playerId; });
    return found == order.end() ? -1 : static_cast<int>(found - order.begin());
}

int WatersPathData::ScoreOf(const WatersPathPlayerData& player) const {
    // `MaxScore` looks the goal up with `at`, so a room built by hand with a bad stage throws
    // here.
    return LevelsWon(player.startLevel, player.curLevel, MaxScore());
}

std::vector<const WatersPathPlayerData*> WatersPathData::Order() const {
    return RaceOrder(players, [this](const auto& player) { return ScoreOf(player); }, &WatersPathPlayerData::setDate);
}

void WatersPathData::Fields(JsonFields& f) {
    EventRecord::Fields(f);
    f("roomId", roomId);
    f("players", players);
    f("stage", stage);
    // The stage indexes the table of goals, so a bad one is refused before any score is asked for.
    if (!WatersPathRules::IsStage(stage)) throw JsonError("there is no such stage");
}

WatersPath::State WatersPath::state() {
    // The gate comes first and overrides whatever the cached room says.
    if (const auto gated = Gate()) return *gated;
    if (!isWatersPathExists()) return StateOutside(isEventActive());
    // Any one of these ends the race: its time is up, the player has failed, or somebody has
    // reached the goal.
    const bool ended = !isWatersPathActive() || isWatersPathFailed() || didSomeoneWinWatersPath();
    return ended ? State::CanComplete : State::Active;
}

WatersPath::CompleteType WatersPath::completeType() {
    // A win is tested before a failure, so a player who dropped out of a race that somebody else
    // won gets `Lost`, not `Failed`.
    if (didSomeoneWinWatersPath()) return current_->Winner()->isMe() ? CompleteType::Won : CompleteType::Lost;
    return isWatersPathFailed() ? CompleteType::Failed : CompleteType::TimeOver;
}

bool WatersPath::isEventActive() { return EventWindows::IsBetween(DayOfWeek::Friday, DayOfWeek::Sunday); }

bool WatersPath::isWatersPathFailed() {
    return isWatersPathExists() && current_->Me()->state == WatersPathPlayerData::PlayerState::Failed;
}

Task<bool> WatersPath::Get() {
    JVXDebug::Log("Called WatersPath.Get()");
    return FetchUnlessCached();
}

Task<bool> WatersPath::Join(int stage) {
    JVXDebug::LogFormat("Called WatersPath.Join({0})", stage);
    if (!WatersPathRules::IsStage(stage)) return Completed(false);
    // The level at the time of joining is sent as the start from which levels won are counted.
    const Json body = Json::Object({{"start_level", User::cur().level()}, {"stage", stage}});
    return StoreAnswer(config().Post(PathForMe("join"), body));
}

Task<bool> WatersPath::SetLevel() {
    JVXDebug::Log("Called WatersPath.SetLevel()");
    if (!current_) return Completed(false);
    const Json body = Json::Object({{"level", User::cur().level()}, {"gameId", current_->roomId}});
    return StoreAnswer(config().Post(PathForMe("set_cur_level"), body));
}

Task<bool> WatersPath::Claim() {
    JVXDebug::Log("Called WatersPath.Claim()");
    return ClearOnSuccess(AskOfRoom("claim"));
}

Task<bool> WatersPath::Fail() {
    JVXDebug::Log("Called WatersPath.Fail()");
    return StoreAnswer(AskOfRoom("fail"));
}

Task<bool> WatersPath::Activate() {
    JVXDebug::Log("Called WatersPath.Activate()");
    return StoreAnswer(AskOfRoom("activate"));
}

Task<WatersPath::Response> WatersPath::AskOfRoom(std::string_view action) {
    // A missing room becomes an error response, so the callers handle it the same way as a request
    // that failed.
    if (!current_) return Completed(Response{.error = "The player is in no room"});
    return config().Get(PathForMe(action) + "?gameId=" + PercentEncode(current_->roomId));
}

}  // namespace kio::inline Pellucor::inline Cloud
