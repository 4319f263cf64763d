#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "accounts/player.h"

namespace kio::backend {

enum class MessageType {
    Chat = 0,
    Join = 1,
    Promotion = 2,
    Demotion = 3,
    Leave = 4,
    Kicked = 5,
    AcceptedToTeam = 6,
    RejectedJoinRequest = 7,
    ChangedNickname = 8,
};

/// The team's row of `team_summaries`; refuses an unknown id.
Json RequireTeam(World& world, const std::string& teamId);
/// Refuses a player who is not in that team.
void RequireMembership(const Player& player, const std::string& teamId);
/// Refuses a player who has no team, or a lower role in it.
void RequireRole(const Player& player, Role least);

/// The longest-standing first.
std::vector<Player> Members(World& world, const std::string& teamId);

void PushToTeam(World& world, const std::string& teamId, std::string_view event, const Json& data);
/// Adds a message to the chat of the author's team and pushes it. It goes when the account of the author, or of
/// the other player it names, is deleted.
void PostMessage(World& world, const Player& author, MessageType type, Json::Members data,
                 const Player* subject = nullptr);
/// Notes when the player was last seen and pushes `event`, "online" or "offline", to their team.
void AnnouncePresence(World& world, const std::string& playerId, std::string_view event);

Json JoinRequestRecord(const Player& requester, Millis date);
Json ChatRecord(World& world, const std::string& teamId);
/// The team as its members see it, with who is online.
Json OwnDetailsRecord(World& world, const std::string& teamId);
/// The team as an outsider sees it.
Json FoundDetailsRecord(World& world, const std::string& teamId);

}  // namespace kio::backend
