/*
 * Reads and writes the player's profile and works out when the next life may be requested. The
 * waiting time is derived from the last request date, the cool-down in the team rules and the
 * server's clock.
 */
#include "cloud/social/user_social_data.h"

#include "cloud/teams/teams_manager.h"
#include "data/user/timers/server_time.h"
#include "platform/json/json_fields.h"

namespace kio::inline Pellucor::inline Cloud::inline Social {

void UserReceivedLife::Fields(JsonFields& f) {
    f.Required("lifeID", lifeID);
    f("sender", sender);
    f("date", date);
}

void UserTeamData::SetLastLifeRequestDate(DateTime date) {
    lastLifeRequestDate_ = date;
    OnLastLifeRequestDateChanged();
}

DateTime UserTeamData::nextLifeRequestDate() const {
    return lastLifeRequestDate_.AddMilliseconds(TeamsManager::rules.lifeRequestCooldown);
}

// The comparison is strict, so a request is still refused at the exact moment the cool-down ends.
bool UserTeamData::canRequestLife() const { return timeLeftForNextLifeRequest() < TimeSpan::Zero(); }

TimeSpan UserTeamData::timeLeftForNextLifeRequest() const {
    // With a cool-down of 60000 and a request 45 seconds ago, 15 seconds are left.
    return nextLifeRequestDate() - ServerNow().value_or(lastLifeRequestDate_);
}

void UserTeamData::Fields(JsonFields& f) {
    f("teamID", teamID);
    // This fills the field directly, so reading a profile does not raise the date event.
    f("lastLifeRequestDate", lastLifeRequestDate_);
    f("receivedLifes", receivedLifes);
    f("teamIDsOfJoinRequested", teamIDsOfJoinRequested);
}

void UserSocialData::Fields(JsonFields& f) {
    f("nickname", nickname);
    f("icon", icon);
    f("lastPremiumData", lastPremiumData);
    f("teamData", teamData);
    f("nicknameChangeCount", nicknameChangeCount);
    f("country", country);
}

}  // namespace kio::inline Pellucor::inline Cloud::inline Social
