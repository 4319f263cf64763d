/*
 * Sends the requests of the team events and works out the state that each event is in. Join and
 * Contribute store the record that comes back, while the claims only look at whether the request
 * succeeded. Both states pass Gate first, then require that the record belongs to the player's
 * present team, and only then look at its progress or end.
 */
#include "cloud/events/team_events.h"

#include <algorithm>

#include "cloud/cloudsave/cloud_save.h"
#include "cloud/teams/teams_manager.h"
#include "engine/task/promise.h"
#include "services/analytics/analytics_manager.h"

namespace kio::inline Pellucor::inline Cloud {
namespace {

using pCloudUtils::HTTPResponse;

// Asked afresh on each call, so a stored record stops counting as soon as the player changes or
// leaves the team.
bool IsMyTeam(const std::string& teamID) {
    const auto team = TeamsManager::CurrentTeamChatData();
    return team && team->teamID == teamID;
}

}  // namespace

// The team comes from the caller, so this does not go through PostForTeam, which needs a current
// team. An empty id answers false without a request.
template <class C, class R, class D>
Task<bool> TeamEvent<C, R, D>::Join(const std::string& teamID) {
    if (teamID.empty()) return Completed(false);
    const Json body = Json::Object({{"deviceID", CloudSave::GetDeviceID()}, {"teamID", teamID}});
    return Base::StoreAnswer(Base::config().Post("join", body));
}

template <class C, class R, class D>
Task<bool> TeamEvent<C, R, D>::Contribute(int score) {
    return Base::StoreAnswer(PostForTeam("contribute", Json::Object({{"score", score}})));
}

template <class C, class R, class D>
Task<HTTPResponse> TeamEvent<C, R, D>::PostForTeam(const std::string& path, Json before, const Json& after) {
    const auto team = TeamsManager::CurrentTeamChatData();
    // Completes at once with an error and sends nothing, so callers handle a missing team like any
    // failed request.
    if (!team) return Completed(HTTPResponse{.error = "The player has no team"});
    Json body = std::move(before);
    body.Set("deviceID", CloudSave::GetDeviceID()).Set("teamID", team->teamID);
    // Contribute thus sends score, deviceID, teamID, and ClaimChest sends deviceID, teamID,
    // chestIndex.
    for (const auto& [name, value] : after.members()) body.Set(name, value);
    return Base::config().Post(path, body);
}

// The member templates are defined in this .cpp, so a further team event needs its own line here
// to link.
template class TeamEvent<TeamFestivalsConfig, TeamFestivalRules, TeamFestivalData>;
template class TeamEvent<DojoCupConfig, DojoCupRules, DojoCupData>;

TeamFestivals::State TeamFestivals::state() {
    if (const auto gated = Gate()) return *gated;
    if (!isTeamFestivalExist()) return StateOutside(isEventActive());
    // A player who has claimed has been paid: the end of the festival does not offer the claim again.
    const TeamFestivalPlayer* me = FindMe(current_->contributors);
    if (me && me->completed) return State::Disabled;
    if (current_->isOver()) return State::CanClaim;

    // With targets 100, 300 and 600, a total of 450 still takes points. At 600 a contributor can
    // claim, and a player without a row gets Disabled.
    if (current_->targets.empty() || current_->totalScore < current_->targets.back()) return State::CanSetScore;
    return me ? State::CanClaim : State::Disabled;
}

bool TeamFestivals::isTeamFestivalExist() { return current_ && IsMyTeam(current_->teamID); }

Task<bool> TeamFestivals::ClaimChest(int chestIndex) {
    if (!(co_await PostForTeam("claim_chest", {}, Json::Object({{"chestIndex", chestIndex}}))).ok()) co_return false;
    // The index counts from zero and the tier from one: chest 0 is logged as tier 1.
    AnalyticsManager::LogFirebaseEventWithIntDimension("c_TeamFestival_OpenChest", "tier", chestIndex + 1);
    co_return true;
}

Task<bool> TeamFestivals::Complete() {
    if (!(co_await PostForTeam("complete")).ok()) co_return false;
    // Looked up after the wait, because the record may have been replaced while the request was
    // under way.
    TeamFestivalPlayer* me = current_ && !current_->isOver() ? FindMe(current_->contributors) : nullptr;
    if (me) me->completed = true;
    // In a running festival the marked record is stored again, which raises the change event and
    // makes state answer Disabled. Once the festival is over, or without an own row, the record is
    // cleared.
    Store(me ? current_ : nullptr);
    co_return true;
}

bool DojoCupTeam::isMyTeam() const { return IsMyTeam(teamID); }

DojoCups::State DojoCups::state() {
    if (const auto gated = Gate()) return *gated;
    if (!isDojoCupExist()) return StateOutside(isEventActive());
    return current_->isOver() ? State::CanClaim : State::CanSetScore;
}

// Goes by the table of teams and not by myTeam, so a record whose table lacks the player's team
// counts as no cup.
bool DojoCups::isDojoCupExist() {
    return current_ && std::any_of(current_->teams.begin(), current_->teams.end(),
                                   [](const DojoCupTeam& team) { return team.isMyTeam(); });
}

}  // namespace kio::inline Pellucor::inline Cloud
