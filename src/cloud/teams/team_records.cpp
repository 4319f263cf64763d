/*
 * Names the JSON fields of the team records. Each derived `Fields` hides that of `TeamIdentity`
 * and so has to call it, or the team's id would be lost. The chat record also turns its array of
 * members into a dictionary by device id, which `FindMember` searches.
 */
#include "cloud/teams/team_records.h"

#include "platform/json/json_fields.h"

namespace kio::inline Pellucor::inline Cloud::inline Teams {

void TeamIdentity::Fields(JsonFields& f) {
    f.Required("teamID", teamID);
    f("teamName", teamName);
    f("emblem", emblem);
}

// The pointer leads into the dictionary: callers change a role or nickname through it, and must
// not keep it past the removal of that member.
MyTeamChatMember* MyTeamChatData::FindMember(const std::string& deviceID) {
    const auto found = membersDict.find(deviceID);
    return found == membersDict.end() ? nullptr : &found->second;
}

void MyTeamChatData::Fields(JsonFields& f) {
    TeamIdentity::Fields(f);
    f("created_at", created_at);

    std::vector<MyTeamChatMember> members;
    f("members", members);
    // If two members share a device id, the later one wins.
    for (const MyTeamChatMember& member : members) membersDict.insert_or_assign(member.deviceID, member);

    f("messages", messages);
    f("lifeRequests", lifeRequests);
    f("joinRequests", joinRequests);
    f("premiumPurchasedMessages", premiumPurchasedMessages);
    f("kickedMemberIDs", kickedMemberIDs);
    f("country", country);
}

void MyTeamDetailsData::Fields(JsonFields& f) {
    TeamIdentity::Fields(f);
    f("description", description);
    f("isClosed", isClosed);
    f("requiredLevel", requiredLevel);
    f("created_at", created_at);
    f("members", members);
}

void FoundTeamData::Fields(JsonFields& f) {
    TeamIdentity::Fields(f);
    f("member_count", member_count);
}

void FoundTeamDetailsData::Fields(JsonFields& f) {
    TeamIdentity::Fields(f);
    f("description", description);
    f("kickedMemberIDs", kickedMemberIDs);
    f("isClosed", isClosed);
    f("requiredLevel", requiredLevel);
    f("members", members);
    f("total_donations", total_donations);
}

}  // namespace kio::inline Pellucor::inline Cloud::inline Teams
