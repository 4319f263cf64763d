#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cloud/teams/team_members.h"
#include "cloud/teams/team_messages.h"
#include "core/utils/observable.h"
#include "engine/base/event.h"

namespace kio::inline Pellucor::inline Cloud::inline Teams {

/// What every record says of a team. One without a `teamID` is misshapen.
struct TeamIdentity {
    std::string teamID;
    std::string teamName;
    int emblem = 0;

    void Fields(JsonFields& f);
};

/// The chat of the player's team. Pushes change it in place; entries are shared, so that a view can hold its own.
struct MyTeamChatData : TeamIdentity {
    template <class Entry>
    using Entries = ObservableList<std::shared_ptr<Entry>>;

    DateTime created_at;
    /// By device id.
    ObservableDictionary<std::string, MyTeamChatMember> membersDict;
    Entries<TeamMessage> messages;
    Entries<TeamLifeRequest> lifeRequests;
    Entries<TeamJoinRequest> joinRequests;
    Entries<PremiumPurchasedMessage> premiumPurchasedMessages;
    std::vector<std::string> kickedMemberIDs;
    std::optional<std::string> country;

    /// With the device ids of the requester and of the donator.
    Event<std::string, std::string> OnLifeRequestUpdated;

    /// Null for a stranger.
    MyTeamChatMember* FindMember(const std::string& deviceID);
    void Fields(JsonFields& f);
};

struct MyTeamDetailsData : TeamIdentity {
    std::string description;
    bool isClosed = false;
    int requiredLevel = 0;
    DateTime created_at;
    ObservableList<MyTeamDetailsMember> members;

    void Fields(JsonFields& f);
};

/// A row of a list of teams.
struct FoundTeamData : TeamIdentity {
    int member_count = 0;

    void Fields(JsonFields& f);
};

/// A team seen from outside.
struct FoundTeamDetailsData : TeamIdentity {
    std::string description;
    std::vector<std::string> kickedMemberIDs;
    bool isClosed = false;
    int requiredLevel = 0;
    std::vector<FoundTeamMemberData> members;
    int total_donations = 0;

    void Fields(JsonFields& f);
};

}  // namespace kio::inline Pellucor::inline Cloud::inline Teams
