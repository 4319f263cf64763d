// Who is in a team, and in which role. Each action checks its own rules and refuses what they forbid.
#pragma once

#include <string>

#include "accounts/player.h"

namespace kio::backend {

/// What a leader may edit.
struct TeamTerms {
    std::string description;
    bool isClosed;
    int requiredLevel;
};

/// Answers the new team's id.
std::string CreateTeam(World& world, const Player& founder, const std::string& name, int emblem,
                       const TeamTerms& terms);
void EditTeam(World& world, const Player& leader, const TeamTerms& terms);

void JoinTeam(World& world, Player player, const std::string& teamId);
void RequestToJoin(World& world, const Player& player, const std::string& teamId);
void AcceptJoinRequest(World& world, const Player& leader, const std::string& requesterId);
void RejectJoinRequest(World& world, const Player& leader, const std::string& requesterId);

/// A leader hands over to the next in rank; the last member takes the team along.
void LeaveTeam(World& world, const Player& player);
/// A kicked player can never come back.
void KickMember(World& world, const Player& kicker, const std::string& memberId);
void PromoteMember(World& world, const Player& leader, const std::string& memberId);
void DemoteMember(World& world, const Player& leader, const std::string& memberId);

}  // namespace kio::backend
