#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cloud/teams/team_members.h"
#include "platform/json/json.h"
#include "platform/time/date_time.h"

namespace kio::inline Pellucor::inline Cloud::inline Teams {

enum class TeamMessageType {
    Chat,
    Join,
    Promotion,
    Demotion,
    Leave,
    Kicked,
    AcceptedToTeam,
    RejectedJoinRequest,
    ChangedNickname
};

/// An entry of the chat, which shows all four kinds as one stream by date.
struct TeamMessageBase {
    DateTime date;

    void Fields(JsonFields& f);
};

/// One of a known type whose `data` does not fit that type is misshapen.
struct TeamMessage : TeamMessageBase {
    TeamMessageType message_type = TeamMessageType::Chat;
    Json data;

    /// `data` as the `TeamMessageData_…` of its type. Throws JsonError for another.
    template <class Data>
    Data As() const;
    void Fields(JsonFields& f);
};

struct TeamJoinRequest : TeamMessageBase {
    TeamMessageSender requester;

    void Fields(JsonFields& f);
};

struct TeamLifeRequest : TeamMessageBase {
    TeamMessageSender requester;
    int totalAmount = 0;
    int amountLeft = 0;
    std::vector<std::string> donators;

    /// What a bar shows, whatever the server sent: no negative total, and lives given from 0 to the total.
    int Total() const { return totalAmount > 0 ? totalAmount : 0; }
    int Given() const;
    void Fields(JsonFields& f);
};

struct PremiumPurchasedMessage : TeamMessageBase {
    std::string messageID;
    /// The buyer.
    std::string deviceID;
    int premiumType = 0;
    /// The members who may still claim the gift.
    std::vector<std::string> claimableDeviceIDs;
    std::string nickname;

    void Fields(JsonFields& f);
};

struct TeamMessageData_Leave {
    TeamMessageSender sender;

    void Fields(JsonFields& f);
};

struct TeamMessageData_Chat {
    TeamMessageSender sender;
    std::string message;

    void Fields(JsonFields& f);
};

struct TeamMessageData_Join {
    TeamMessageSender sender;
    int icon = 0;

    void Fields(JsonFields& f);
};

struct TeamMessageData_Promotion {
    /// The new role.
    TeamMemberRole role = TeamMemberRole::Member;
    TeamMessageSender changerMember;
    TeamMessageSender changedMember;

    void Fields(JsonFields& f);
};

using TeamMessageData_Demotion = TeamMessageData_Promotion;

struct TeamMessageData_Kicked {
    TeamMessageSender kickerMember;
    TeamMessageSender kickedMember;

    void Fields(JsonFields& f);
};

struct TeamMessageData_AcceptedToTeam {
    TeamMessageSender accepterMember;
    TeamMessageSender acceptedMember;
    int acceptedMemberIcon = 0;

    void Fields(JsonFields& f);
};

struct TeamMessageData_RejectedJoinRequest {
    TeamMessageSender rejecterMember;
    TeamMessageSender rejectedMember;

    void Fields(JsonFields& f);
};

struct TeamMessageData_ChangedNickname {
    TeamMessageSender sender;
    std::string newNickname;
    std::string oldNickname;

    void Fields(JsonFields& f);
};

}  // namespace kio::inline Pellucor::inline Cloud::inline Teams
