#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cloud/config/service_configs.h"
#include "cloud/teams/team_records.h"
#include "cloud/teams/teams_rules.h"
#include "engine/base/event.h"
#include "engine/task/task.h"

namespace kio::inline Pellucor::inline Cloud::inline Teams {

/// The player's team: a push socket that is logged in and kept so, the chat it keeps current, and the requests.
namespace TeamsManager {

enum class State { Locked, Unlocked, NotConnected, NoTeam, HasTeam };

inline constexpr TeamsRules rules;

inline Event<> OnConnectionChanged;
/// The chat record was replaced or dropped: whoever follows its lists subscribes again.
inline Event<> OnTeamChatDataChanged;
// Each with the team mate's device id.
inline Event<std::string> OnMemberOnlineEvent;
inline Event<std::string> OnMemberOfflineEvent;
inline Event<std::string> OnMemberPremiumPurchased;
inline Event<std::string> OnMemberChangedNickname;

inline const TeamsConfig& config() { return TeamsConfig::Instance(); }

State state();
TeamMemberRole myRole();
/// The id under which the socket was opened; none before the first `Connect`.
const std::optional<std::string>& deviceID();
/// Empty without a team.
std::shared_ptr<MyTeamChatData> CurrentTeamChatData();

/// True once logged in, or at once if the socket is open. Calls made meanwhile share the one attempt. From here on a
/// lost connection is retried every ten seconds, unless another device has taken the account over.
Task<bool> Connect();
/// Forgets the connection and the chat. Completes when the socket is closed.
Task<> Reset();
/// Makes `chat` the current record, as the player `deviceID`, without a connection: for showing the team screens
/// with made-up data.
void ShowOffline(std::shared_ptr<MyTeamChatData> chat, std::string deviceID);

// The requests never fail their tasks and check no role or limit: the server decides. `level` is the player's.

Task<std::optional<std::vector<FoundTeamData>>> GetLatestOpenTeams(int level);
Task<std::optional<std::vector<FoundTeamData>>> FindTeams(std::string search);
Task<std::optional<FoundTeamDetailsData>> GetTeamInfo(std::string teamID);
Task<std::optional<MyTeamDetailsData>> GetMyTeamDetails(std::string teamID);

// These change the profile or the chat record when they succeed.

Task<bool> GetMyTeamChat(std::string teamID);
Task<bool> JoinTeam(std::string teamID, int level);
Task<bool> CreateTeam(std::string teamName, std::string description, int emblem, bool isClosed, int requiredLevel,
                      int level);
Task<bool> RequestToJoinClosedTeam(std::string teamID, int level);
Task<bool> LeaveTeam();
Task<bool> UseDonatedLife(std::string lifeID);

// What these change arrives as a push, if at all.

Task<bool> SendTeamMessage(std::string message);
Task<bool> RequestLife();
Task<bool> DonateLife(std::string requesterID);
Task<bool> SetLevel(int level);
Task<bool> EditTeam(std::string description, bool isClosed, int requiredLevel, int level);
Task<bool> KickMember(std::string memberID);
Task<bool> PromoteMember(std::string memberID);
Task<bool> DemoteMember(std::string memberID);
/// None on success; otherwise the server's reason, or the transport's.
Task<std::optional<std::string>> AcceptJoinRequest(std::string memberID);
Task<bool> RejectJoinRequest(std::string memberID);
Task<bool> ClaimMemberPremiumPurchasedReward(std::string messageID);
Task<bool> SetTeamCountry(std::string country);

}  // namespace TeamsManager

}  // namespace kio::inline Pellucor::inline Cloud::inline Teams
