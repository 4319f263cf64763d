/*
 * Reads and writes the team chat's messages, join requests, life requests and pass purchases. A
 * chat message keeps its details as raw JSON beside a type; `As` turns them into a typed record on
 * demand. Reading a message already tries that conversion once, so one whose details do not fit
 * its type is rejected on loading instead of when it is shown.
 */
#include "cloud/teams/team_messages.h"

#include <algorithm>
#include <cstdint>

#include "platform/json/json_fields.h"

namespace kio::inline Pellucor::inline Cloud::inline Teams {
namespace {

/// Throws JsonError unless the data is that of the message's type.
void CheckData(const TeamMessage& message) {
    // The converted records are thrown away; only the exception matters. A new message type needs
    // its case here, or its data goes unchecked.
    switch (message.message_type) {
        using enum TeamMessageType;
        case Chat: message.As<TeamMessageData_Chat>(); break;
        case Join: message.As<TeamMessageData_Join>(); break;
        // Both directions of a role change share one record, so the message type tells them apart.
        case Promotion:
        case Demotion: message.As<TeamMessageData_Promotion>(); break;
        case Leave: message.As<TeamMessageData_Leave>(); break;
        case Kicked: message.As<TeamMessageData_Kicked>(); break;
        case AcceptedToTeam: message.As<TeamMessageData_AcceptedToTeam>(); break;
        case RejectedJoinRequest: message.As<TeamMessageData_RejectedJoinRequest>(); break;
        case ChangedNickname: message.As<TeamMessageData_ChangedNickname>(); break;
    }
}

}  // namespace

void TeamMessageBase::Fields(JsonFields& f) { f("date", date); }

template <class Data>
Data TeamMessage::As() const {
    // Details that are missing or not an object are refused here, before the lenient conversion
    // sees them.
    if (!data.isObject()) throw JsonError("a team message has no data");
    return FromJson<Data>(data, JsonMode::Lenient);
}

// The template's body is visible only in this source, so each type used elsewhere must be listed
// here, or linking fails.
template TeamMessageData_Chat TeamMessage::As() const;
template TeamMessageData_Join TeamMessage::As() const;
template TeamMessageData_Promotion TeamMessage::As() const;
template TeamMessageData_Leave TeamMessage::As() const;
template TeamMessageData_Kicked TeamMessage::As() const;
template TeamMessageData_AcceptedToTeam TeamMessage::As() const;
template TeamMessageData_RejectedJoinRequest TeamMessage::As() const;
template TeamMessageData_ChangedNickname TeamMessage::As() const;

void TeamMessage::Fields(JsonFields& f) {
    TeamMessageBase::Fields(f);
    f.Required("message_type", message_type);
    f("data", data);
    // This runs last because it needs both the type and the data. Writing skips it.
    if (f.reading()) CheckData(*this);
}

void TeamJoinRequest::Fields(JsonFields& f) {
    TeamMessageBase::Fields(f);
    f.Required("requester", requester);
}

int TeamLifeRequest::Given() const {
    // The subtraction is done in 64 bits so that extreme amounts from the server cannot overflow.
    // A total of 5 with 2 left gives 3; with 7 left it gives -2, which is raised to 0.
    const std::int64_t given = std::int64_t{totalAmount} - amountLeft;
    return static_cast<int>(std::clamp<std::int64_t>(given, 0, Total()));
}

void TeamLifeRequest::Fields(JsonFields& f) {
    TeamMessageBase::Fields(f);
    f.Required("requester", requester);
    f("totalAmount", totalAmount);
    f("amountLeft", amountLeft);
    f("donators", donators);
}

void PremiumPurchasedMessage::Fields(JsonFields& f) {
    TeamMessageBase::Fields(f);
    // Only the message id is required; the buyer's details and the list of claimants may be
    // absent.
    f.Required("messageID", messageID);
    f("deviceID", deviceID);
    f("premiumType", premiumType);
    f("claimableDeviceIDs", claimableDeviceIDs);
    f("nickname", nickname);
}

void TeamMessageData_Leave::Fields(JsonFields& f) { f.Required("sender", sender); }

void TeamMessageData_Chat::Fields(JsonFields& f) {
    f.Required("sender", sender);
    f("message", message);
}

void TeamMessageData_Join::Fields(JsonFields& f) {
    f.Required("sender", sender);
    f("icon", icon);
}

void TeamMessageData_Promotion::Fields(JsonFields& f) {
    f.Required("role", role);
    f("changerMember", changerMember);
    // The member whose role changed must be named, but the one who changed it may be missing. The
    // kick, acceptance and rejection records below follow the same rule.
    f.Required("changedMember", changedMember);
}

void TeamMessageData_Kicked::Fields(JsonFields& f) {
    f("kickerMember", kickerMember);
    f.Required("kickedMember", kickedMember);
}

void TeamMessageData_AcceptedToTeam::Fields(JsonFields& f) {
    f("accepterMember", accepterMember);
    f.Required("acceptedMember", acceptedMember);
    f("acceptedMemberIcon", acceptedMemberIcon);
}

void TeamMessageData_RejectedJoinRequest::Fields(JsonFields& f) {
    f("rejecterMember", rejecterMember);
    f.Required("rejectedMember", rejectedMember);
}

void TeamMessageData_ChangedNickname::Fields(JsonFields& f) {
    f.Required("sender", sender);
    // The new name is essential to the message, while the old one may be left out.
    f.Required("newNickname", newNickname);
    f("oldNickname", oldNickname);
}

}  // namespace kio::inline Pellucor::inline Cloud::inline Teams
