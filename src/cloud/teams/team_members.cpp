/*
 * Describes players as the different team records show them and decides which name and pass to
 * display. Message senders and own-team rows look up the matching member of the current chat
 * record and fall back on their own data. A pass counts only for the season it was stored with.
 */
#include "cloud/teams/team_members.h"

#include "cloud/teams/teams_manager.h"
#include "core/utils/texts.h"
#include "data/user/user.h"
#include "platform/json/json_fields.h"

namespace kio::inline Pellucor::inline Cloud::inline Teams {
namespace {

int CurrentSeason() { return User::cur().kioPassProgressV2.curSeason(); }

/// The member of the current chat record with that id, or else the player as given.
const TeamPlayer& Live(const TeamPlayer& player) {
    // The result refers either into the chat record or to the argument, so use it at once and do
    // not keep it.
    const auto chat = TeamsManager::CurrentTeamChatData();
    const TeamPlayer* member = chat ? chat->FindMember(player.deviceID) : nullptr;
    return member ? *member : player;
}

}  // namespace

// Type 2 stored for season 4 gives 2 during season 4 and 0 once season 5 begins.
int PremiumData::GetPremiumType() const { return season == CurrentSeason() ? premiumType : 0; }

void PremiumData::Fields(JsonFields& f) {
    f("season", season);
    f("premiumType", premiumType);
}

void TeamPlayer::Fields(JsonFields& f) {
    f.Required("deviceID", deviceID);
    f("nickname", nickname);
    f("lastPremiumData", lastPremiumData);
}

// The season is stored along with the type, so the pass lapses by itself when the season changes.
void MyTeamChatMember::SetPremiumType(int type) { lastPremiumData = {CurrentSeason(), type}; }

void MyTeamChatMember::Fields(JsonFields& f) {
    TeamPlayer::Fields(f);
    f("role", role);
    f("icon", icon);
}

int TeamMessageSender::GetPremiumType() const { return Live(*this).lastPremiumData.GetPremiumType(); }

std::string TeamMessageSender::nicknameAuto() const {
    return Utils::ToPremiumText(Live(*this).nickname, GetPremiumType());
}

bool TeamMessageSender::HasName() const { return !Live(*this).nickname.empty(); }

void FoundTeamMemberData::Fields(JsonFields& f) {
    TeamPlayer::Fields(f);
    f("icon", icon);
    f("level", level);
    f("role", role);
}

int MyTeamDetailsMember::GetPremiumType() const { return Live(*this).lastPremiumData.GetPremiumType(); }

// The nickname is this row's own while the pass comes from the live member, so the two may differ
// in age.
std::string MyTeamDetailsMember::nicknameAuto() const { return Utils::ToPremiumText(nickname, GetPremiumType()); }

void MyTeamDetailsMember::Fields(JsonFields& f) {
    TeamPlayer::Fields(f);
    f("icon", icon);
    f("level", level);
    f("donations", donations);
    f("role", role);
    f("lastSeen", lastSeen);
    f("isOnline", isOnline);
}

}  // namespace kio::inline Pellucor::inline Cloud::inline Teams
