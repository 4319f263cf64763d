/*
 * Sends the team requests and applies what their answers bring. They all go through `Post`, which
 * adds the device and socket ids and discards an answer that arrives under another account. On top
 * of it, `Tell` reduces the answer to success or failure, and `Enter` reads a chat record from it
 * and makes that the current one. Where a request changes the profile or the chat, it does so
 * after the server has agreed, so a failure leaves both as they were.
 */
#include <algorithm>

#include "cloud/social/social_manager.h"
#include "cloud/teams/team_session.h"
#include "cloud/teams/teams_manager.h"
#include "cloud/transport/answers.h"
#include "services/analytics/analytics_manager.h"

namespace kio::inline Pellucor::inline Cloud::inline Teams {

namespace TeamsManager {
namespace {

using pCloudUtils::HTTPResponse;
using Members = std::vector<JsonMember>;

// The server lists who is online apart from the members; `GetMyTeamDetails` joins the two.
struct GetMyTeamDetailsResponse {
    MyTeamDetailsData team;
    std::vector<std::string> onlineDeviceIDs;

    void Fields(JsonFields& f) {
        f.Required("team", team);
        f("onlineDeviceIDs", onlineDeviceIDs);
    }
};

/// An answer that comes after the account has changed counts as none, so that it changes nothing of the new one.
Task<HTTPResponse> Post(const char* path, Members members = {}) {
    // Has to be a copy, since `deviceID()` refers to the variable that `Reset` clears. Asked as A
    // and answered after a reset, A is compared with none and the answer is replaced by an error.
    const std::optional<std::string> asker = deviceID();
    members.insert(members.begin(), {{"deviceID", ToJson(asker)}, {"socketID", ToJson(TeamSession::socketID)}});
    const HTTPResponse response = co_await config().Post(path, Json::Object(std::move(members)));
    co_return asker == deviceID() ? response : HTTPResponse{.error = "The account has changed"};
}

Task<bool> Tell(const char* path, Members members = {}) { co_return (co_await Post(path, std::move(members))).ok(); }

/// For the requests that answer the chat record of what is now the player's team.
Task<bool> Enter(const char* path, Members members, const char* analyticsEvent = nullptr) {
    const HTTPResponse response = co_await Post(path, std::move(members));
    // A failed request, a misshapen answer and a null record all end as null here, and the current
    // chat stays.
    const auto chat = NullableRecordOf<MyTeamChatData>(response, JsonMode::Lenient).value_or(nullptr);
    if (!chat) co_return false;
    if (analyticsEvent) AnalyticsManager::LogFirebaseEvent(analyticsEvent);
    TeamSession::EnterTeam(chat);
    co_return true;
}

}  // namespace

Task<std::optional<std::vector<FoundTeamData>>> GetLatestOpenTeams(int level) {
    return AwaitRecord<std::vector<FoundTeamData>>(Post("get_latest_open_teams", {{"level", level}}));
}

Task<std::optional<std::vector<FoundTeamData>>> FindTeams(std::string search) {
    return AwaitRecord<std::vector<FoundTeamData>>(Post("find_teams", {{"search", search}}));
}

Task<std::optional<FoundTeamDetailsData>> GetTeamInfo(std::string teamID) {
    return AwaitRecord<FoundTeamDetailsData>(Post("get_team_details", {{"teamID", teamID}}));
}

// Marks the members whose id is among those online: with members A, B and C and the ids B and B,
// the loop marks B alone. The team's id is also written to the profile, while the chat record is
// not touched.
Task<std::optional<MyTeamDetailsData>> GetMyTeamDetails(std::string teamID) {
    auto answer = RecordOf<GetMyTeamDetailsResponse>(co_await Post("get_my_team_details", {{"teamID", teamID}}));
    if (!answer) co_return std::nullopt;
    const auto& online = answer->onlineDeviceIDs;
    for (MyTeamDetailsMember& member : answer->team.members) {
        if (std::count(online.begin(), online.end(), member.deviceID) > 0) member.isOnline = true;
    }
    if (const auto profile = SocialManager::userSocialData()) profile->teamData.teamID = answer->team.teamID;
    co_return answer->team;
}

// The login uses this too, to load the chat anew after each connection.
Task<bool> GetMyTeamChat(std::string teamID) { return Enter("get_my_team_chat", {{"teamID", teamID}}); }

Task<bool> JoinTeam(std::string teamID, int level) {
    return Enter("join_team", {{"teamID", teamID}, {"level", level}}, "c_Team_joined");
}

Task<bool> CreateTeam(std::string teamName, std::string description, int emblem, bool isClosed, int requiredLevel,
                      int level) {
    return Enter("create_team", {{"teamName", teamName},
                                 {"description", description},
                                 {"emblem", emblem},
                                 {"isClosed", isClosed},
                                 {"requiredLevel", requiredLevel},
                                 {"level", level}});
}

// The id is noted once the server has taken the request. It goes again with the push
// `rejected_join_request`, or together with the others on `accepted_to_team`.
Task<bool> RequestToJoinClosedTeam(std::string teamID, int level) {
    if (!co_await Tell("request_to_join_closed_team", {{"teamID", teamID}, {"level", level}})) co_return false;
    if (const auto profile = SocialManager::userSocialData()) profile->teamData.teamIDsOfJoinRequested.Add(teamID);
    co_return true;
}

// The team is dropped here without waiting for a push.
Task<bool> LeaveTeam() {
    if (!co_await Tell("leave_team")) co_return false;
    AnalyticsManager::LogFirebaseEvent("c_Team_left");
    TeamSession::EnterTeam(nullptr);
    co_return true;
}

// The result tells whether the server accepted the use, so it is true even if the profile does not
// hold that life.
Task<bool> UseDonatedLife(std::string lifeID) {
    if (!co_await Tell("use_donated_life", {{"lifeID", lifeID}})) co_return false;
    if (const auto profile = SocialManager::userSocialData()) {
        auto& lives = profile->teamData.receivedLifes;
        const auto used = std::find(lives.begin(), lives.end(), UserReceivedLife{.lifeID = lifeID});
        if (used != lives.end()) lives.Remove(*used);
    }
    co_return true;
}

Task<bool> SendTeamMessage(std::string message) { return Tell("send_team_message", {{"message", message}}); }

// The entry in the chat and the player's last request date are set by the `life_request` push, not
// here.
Task<bool> RequestLife() { return Tell("request_life"); }

Task<bool> DonateLife(std::string requesterID) { return Tell("donate_life", {{"requesterID", requesterID}}); }

Task<bool> SetLevel(int level) { return Tell("set_level", {{"level", level}}); }

Task<bool> EditTeam(std::string description, bool isClosed, int requiredLevel, int level) {
    return Tell(
        "edit_team",
        {{"description", description}, {"isClosed", isClosed}, {"requiredLevel", requiredLevel}, {"level", level}});
}

// The member stays in the chat record until a `Kicked` message is pushed; likewise a role changes
// with the `Promotion` or `Demotion` message.
Task<bool> KickMember(std::string memberID) { return Tell("kick_member", {{"memberID", memberID}}); }

Task<bool> PromoteMember(std::string memberID) { return Tell("promote_member", {{"memberID", memberID}}); }

Task<bool> DemoteMember(std::string memberID) { return Tell("demote_member", {{"memberID", memberID}}); }

// Here an empty result is the good one, unlike the other requests.
Task<std::optional<std::string>> AcceptJoinRequest(std::string memberID) {
    const HTTPResponse response = co_await Post("accept_join_request", {{"memberID", memberID}});
    if (response.ok()) co_return std::nullopt;
    // The server's text comes first, then the transport's error, then a fixed text. An empty body
    // with the error "timeout" gives "timeout"; with no error either, it gives "Unexpected
    // answer".
    co_return response.body().empty() ? response.error.value_or("Unexpected answer") : *response.text;
}

Task<bool> RejectJoinRequest(std::string memberID) { return Tell("reject_join_request", {{"memberID", memberID}}); }

Task<bool> ClaimMemberPremiumPurchasedReward(std::string messageID) {
    return Tell("claim_member_premium_purchased_reward", {{"messageID", messageID}});
}

Task<bool> SetTeamCountry(std::string country) { return Tell("set_team_country", {{"country", country}}); }

}  // namespace TeamsManager

// Needs no members of its own, as `Post` already sends the device and socket ids. The refusal of a
// repeated login counts as success, or `LogIn` would give up a working socket; the text has to
// match the server's exactly.
Task<bool> TeamSession::Login() {
    const auto response = co_await TeamsManager::Post("login");
    co_return response.ok() || response.body() == "Already logged in";
}

}  // namespace kio::inline Pellucor::inline Cloud::inline Teams
