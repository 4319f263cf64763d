#pragma once

#include <memory>
#include <optional>
#include <string>

#include "cloud/teams/team_records.h"
#include "engine/task/task.h"

namespace kio::inline Pellucor::inline Cloud::inline Teams {

/// What the connection, the requests and the pushes of `TeamsManager` share. Nothing else includes this.
namespace TeamSession {

inline std::optional<std::string> deviceID;
inline std::optional<std::string> socketID;
/// Another device has taken the account over.
inline bool isKicked = false;

/// Makes it the player's team, in the profile and as the current chat record. Null leaves the team.
void EnterTeam(std::shared_ptr<MyTeamChatData> chat);
/// Tells the server whose socket `socketID` is.
Task<bool> Login();
/// Listens to every push but the socket id.
void RegisterPushHandlers();

}  // namespace TeamSession

}  // namespace kio::inline Pellucor::inline Cloud::inline Teams
