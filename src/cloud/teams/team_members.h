#pragma once

#include <string>

#include "platform/time/date_time.h"

namespace kio {
class JsonFields;
}

namespace kio::inline Pellucor::inline Cloud::inline Teams {

enum class TeamMemberRole { Member, CoLeader, Leader };

/// A player's season pass as the server last saw it.
struct PremiumData {
    int season = 0;
    int premiumType = 0;

    /// 0 unless it names the current season.
    int GetPremiumType() const;
    bool IsPremium() const { return GetPremiumType() > 0; }
    void Fields(JsonFields& f);
};

/// What every record says of a player. One without a `deviceID` is misshapen.
struct TeamPlayer {
    std::string deviceID;
    std::string nickname;
    PremiumData lastPremiumData;

    void Fields(JsonFields& f);
};

/// A member as the chat knows it. Pushes keep it current, so it is the "live" member of the records below.
struct MyTeamChatMember : TeamPlayer {
    TeamMemberRole role = TeamMemberRole::Member;
    int icon = 0;

    int GetPremiumType() const { return lastPremiumData.GetPremiumType(); }
    bool IsPremium() const { return GetPremiumType() > 0; }
    /// For the current season.
    void SetPremiumType(int type);
    void Fields(JsonFields& f);
};

/// A player named in a message. It follows the live member, if there is one.
struct TeamMessageSender : TeamPlayer {
    int GetPremiumType() const;
    bool IsPremium() const { return GetPremiumType() > 0; }
    /// Markup: the escaped nickname, in the golden style for a pass holder.
    std::string nicknameAuto() const;
    /// False for a member whom the server left out of a message, or one with no name that the team knows.
    bool HasName() const;
    MyTeamChatMember ToChatMember(int icon) const { return {*this, TeamMemberRole::Member, icon}; }
};

/// A member of a team seen from outside.
struct FoundTeamMemberData : TeamPlayer {
    int icon = 0;
    int level = 0;
    TeamMemberRole role = TeamMemberRole::Member;

    int GetPremiumType() const { return lastPremiumData.GetPremiumType(); }
    bool IsPremium() const { return GetPremiumType() > 0; }
    void Fields(JsonFields& f);
};

/// A member in the details of the player's own team. Its pass follows the live member; its nickname does not.
struct MyTeamDetailsMember : TeamPlayer {
    int icon = 0;
    int level = 0;
    int donations = 0;
    TeamMemberRole role = TeamMemberRole::Member;
    DateTime lastSeen;
    bool isOnline = false;

    int GetPremiumType() const;
    bool IsPremium() const { return GetPremiumType() > 0; }
    /// Markup, as `TeamMessageSender::nicknameAuto`.
    std::string nicknameAuto() const;
    void Fields(JsonFields& f);
    friend bool operator==(const MyTeamDetailsMember& a, const MyTeamDetailsMember& b) {
        return a.deviceID == b.deviceID;
    }
};

}  // namespace kio::inline Pellucor::inline Cloud::inline Teams
