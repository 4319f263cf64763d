/*
 * Turns the server's socket pushes into changes of the current chat record, the profile's team
 * data and the events of `TeamsManager`. `RegisterPushHandlers` binds the push names to listeners;
 * most pushes about the chat go through `ToChat`, which parses the data and applies it to the
 * record that is current at that moment. `AddMessage` does the most, since a team message can also
 * change the members and the join requests. The record is edited in place, except when the player
 * enters or loses a team: then `TeamSession::EnterTeam` replaces or drops it.
 */
#include <algorithm>

#include "cloud/social/social_manager.h"
#include "cloud/teams/team_session.h"
#include "cloud/teams/teams_manager.h"
#include "cloud/transport/web_socket_server.h"
#include "core/log/jvx_debug.h"
#include "data/user/timers/server_time.h"
#include "platform/json/json_fields.h"

namespace kio::inline Pellucor::inline Cloud::inline Teams {
namespace {

using TeamsManager::CurrentTeamChatData;

/// The record of a push; null, with a warning, when the data is something else.
template <class Record>
std::shared_ptr<Record> Read(const Json& data) {
    auto record = TryFromJson<Record>(data, JsonMode::Lenient);
    if (record) return std::make_shared<Record>(std::move(*record));
    JVXDebug::LogWarning("Dropped a misshapen team push");
    return nullptr;
}

/// The listener for a push that changes the chat record. Without one the push is dropped.
template <class Record, void (*Apply)(MyTeamChatData&, const std::shared_ptr<Record>&)>
void ToChat(const Json& data) {
    const auto chat = CurrentTeamChatData();
    // Parsed even when there is no chat, so a misshapen push is still logged.
    const auto record = Read<Record>(data);
    if (chat && record) Apply(*chat, record);
}

// Fits entries with a `requester`. It returns a copy of the shared pointer, so the entry stays
// alive while the caller removes it from the list.
template <class Request>
std::shared_ptr<Request> FindRequestOf(const MyTeamChatData::Entries<Request>& requests, const std::string& deviceID) {
    const auto found = std::find_if(requests.begin(), requests.end(),
                                    [&](const auto& request) { return request->requester.deviceID == deviceID; });
    return found == requests.end() ? nullptr : *found;
}

// Searches anew after each removal, so duplicates go too: with requests of A, B and A, the id A
// takes two passes and leaves B.
void RemoveLifeRequests(MyTeamChatData& chat, const std::string& deviceID) {
    while (const auto request = FindRequestOf(chat.lifeRequests, deviceID)) chat.lifeRequests.Remove(request);
}

void RemoveJoinRequest(MyTeamChatData& chat, const std::string& deviceID) {
    if (const auto request = FindRequestOf(chat.joinRequests, deviceID)) chat.joinRequests.Remove(request);
}

// A known device is taken out first, so a repeated arrival replaces its entry. `member` must not
// refer into `membersDict`, because the old entry is gone before `member` is read, and pointers
// from an earlier `FindMember` for this device end here.
void AddMember(MyTeamChatData& chat, const MyTeamChatMember& member) {
    if (chat.FindMember(member.deviceID)) chat.membersDict.Remove(member.deviceID);
    chat.membersDict.Add(member.deviceID, member);
}

// The open life requests go with the member; their messages and premium gifts stay in the chat.
void RemoveMember(MyTeamChatData& chat, const std::string& deviceID) {
    chat.membersDict.Remove(deviceID);
    RemoveLifeRequests(chat, deviceID);
}

// Compares contents and not pointers, since each parsed push makes an object of its own.
bool Holds(const MyTeamChatData& chat, const TeamMessage& message) {
    return std::any_of(chat.messages.begin(), chat.messages.end(), [&](const auto& held) {
        return held->date == message.date && held->message_type == message.message_type && held->data == message.data;
    });
}

// Each case reads its data before it changes anything, so a `JsonError` from `As` leaves the
// members as they were and the message out of the list.
void AddMessage(MyTeamChatData& chat, const std::shared_ptr<TeamMessage>& message) {
    switch (message->message_type) {
        using enum TeamMessageType;
        case Chat: break;
        case Join: {
            const auto join = message->As<TeamMessageData_Join>();
            AddMember(chat, join.sender.ToChatMember(join.icon));
            // The player's own arrival is also in the answer to the join, which may come before this push.
            if (Holds(chat, *message)) return;
            break;
        }
        case Promotion:
        case Demotion: {
            // Both types carry the new role itself, so one path serves them and the direction of
            // the change does not matter.
            const auto change = message->As<TeamMessageData_Promotion>();
            if (auto* member = chat.FindMember(change.changedMember.deviceID)) member->role = change.role;
            break;
        }
        case Leave: RemoveMember(chat, message->As<TeamMessageData_Leave>().sender.deviceID); break;
        case Kicked: RemoveMember(chat, message->As<TeamMessageData_Kicked>().kickedMember.deviceID); break;
        case AcceptedToTeam: {
            const auto accepted = message->As<TeamMessageData_AcceptedToTeam>();
            AddMember(chat, accepted.acceptedMember.ToChatMember(accepted.acceptedMemberIcon));
            RemoveJoinRequest(chat, accepted.acceptedMember.deviceID);
            break;
        }
        case RejectedJoinRequest:
            RemoveJoinRequest(chat, message->As<TeamMessageData_RejectedJoinRequest>().rejectedMember.deviceID);
            break;
        case ChangedNickname: {
            const auto change = message->As<TeamMessageData_ChangedNickname>();
            // The name is changed before the event, so a listener that looks the member up finds
            // the new one. The event also fires for a device that is not in the record, and before
            // the message is in the list.
            if (auto* member = chat.FindMember(change.sender.deviceID)) member->nickname = change.newNickname;
            TeamsManager::OnMemberChangedNickname(change.sender.deviceID);
            break;
        }
    }
    // Added first and trimmed from the front after, so the oldest go. A record that came with
    // three messages above the limit loses four at the next one.
    chat.messages.Add(message);
    while (std::ssize(chat.messages) > TeamsManager::rules.keptMessages) chat.messages.Remove(chat.messages.front());
}

void AddJoinRequest(MyTeamChatData& chat, const std::shared_ptr<TeamJoinRequest>& request) {
    chat.joinRequests.Add(request);
}

// The pointers are taken by value, which keeps both objects alive across the wait. If the team
// changes meanwhile, the request still goes to the record that was current when the push came.
Task<> AddLifeRequest(std::shared_ptr<MyTeamChatData> chat, std::shared_ptr<TeamLifeRequest> request) {
    if (!chat || !request) co_return;
    // The stamp below dereferences `ServerNow()`, so the wait has to come before it.
    if (!ServerNow()) co_await Services::timer->WaitTimeFetch();
    const auto profile = SocialManager::userSocialData();
    if (profile && request->requester.deviceID == TeamSession::deviceID) {
        profile->teamData.SetLastLifeRequestDate(*ServerNow());
    }
    // A member has one open request at a time; a new one takes the place of the old.
    RemoveLifeRequests(*chat, request->requester.deviceID);
    chat->lifeRequests.Add(request);
}

// `lifeRequest` is the request as it stands after the donation, not a difference to add.
struct LifeDonated {
    TeamLifeRequest lifeRequest;
    std::string donatorID;

    void Fields(JsonFields& f) {
        f.Required("lifeRequest", lifeRequest);
        f("donatorID", donatorID);
    }
};

// Overwrites the counts instead of subtracting, so a repeated push does no harm: an update with 2
// left gives 2 however often it comes. The entry changes behind its pointer, which the list cannot
// notice, hence the event. A donation to a request no longer held is ignored.
void CountDonation(MyTeamChatData& chat, const std::shared_ptr<LifeDonated>& donation) {
    const TeamLifeRequest& update = donation->lifeRequest;
    const auto request = FindRequestOf(chat.lifeRequests, update.requester.deviceID);
    if (!request) return;
    request->amountLeft = update.amountLeft;
    request->donators = update.donators;
    chat.OnLifeRequestUpdated(update.requester.deviceID, donation->donatorID);
}

// A listener of the event finds the buyer's new premium type, but not yet the gift in the list.
void AddPremiumGift(MyTeamChatData& chat, const std::shared_ptr<PremiumPurchasedMessage>& message) {
    if (auto* member = chat.FindMember(message->deviceID)) member->SetPremiumType(message->premiumType);
    TeamsManager::OnMemberPremiumPurchased(message->deviceID);
    chat.premiumPurchasedMessages.Add(message);
}

// The push brings the whole chat record. Entering one team ends the wait for the others, and the
// ids are cleared before `EnterTeam` tells its listeners.
void OnAcceptedToTeam(const Json& data) {
    const auto chat = Read<MyTeamChatData>(data);
    if (!chat) return;
    if (const auto profile = SocialManager::userSocialData()) profile->teamData.teamIDsOfJoinRequested.Clear();
    TeamSession::EnterTeam(chat);
}

void OnRejectedJoinRequest(const Json& data) {
    const auto team = Read<TeamIdentity>(data);
    const auto profile = SocialManager::userSocialData();
    if (team && profile) profile->teamData.teamIDsOfJoinRequested.Remove(team->teamID);
}

void OnLifeReceived(const Json& data) {
    const auto life = Read<UserReceivedLife>(data);
    const auto profile = SocialManager::userSocialData();
    if (life && profile) profile->teamData.receivedLifes.Add(*life);
}

// The flag keeps `Reconnect` from taking the account back at its next tick; a later successful
// login clears it.
void OnKicked(const Json&) {
    JVXDebug::Log("Another device is connecting to this account.");
    TeamSession::isKicked = true;
}

void TellPresence(Event<std::string>& event, const char* line, const Json& data) {
    const auto player = Read<TeamPlayer>(data);
    if (!player) return;
    JVXDebug::Log(line + player->deviceID);
    event(player->deviceID);
}

void OnOnline(const Json& data) { TellPresence(TeamsManager::OnMemberOnlineEvent, "Member online:", data); }

void OnOffline(const Json& data) { TellPresence(TeamsManager::OnMemberOfflineEvent, "Member offline:", data); }

}  // namespace

void TeamSession::RegisterPushHandlers() {
    using WebSocketServer::On;
    // This one is about the team and drops the chat; `kicked` below is about the account and
    // leaves the chat alone.
    On("kicked_from_team", [](const Json&) { EnterTeam(nullptr); });
    On("accepted_to_team", OnAcceptedToTeam);
    On("rejected_join_request", OnRejectedJoinRequest);
    On("life_received", OnLifeReceived);
    On("kicked", OnKicked);
    On("join_request", ToChat<TeamJoinRequest, AddJoinRequest>);
    // `AddLifeRequest` is a coroutine and returns a task, so it cannot be the `Apply` of `ToChat`
    // and checks for null itself.
    On("life_request", [](const Json& data) { AddLifeRequest(CurrentTeamChatData(), Read<TeamLifeRequest>(data)); });
    On("life_donated", ToChat<LifeDonated, CountDonation>);
    On("online", OnOnline);
    On("offline", OnOffline);
    On("team_message", ToChat<TeamMessage, AddMessage>);
    On("premium_purchased", ToChat<PremiumPurchasedMessage, AddPremiumGift>);
}

}  // namespace kio::inline Pellucor::inline Cloud::inline Teams
