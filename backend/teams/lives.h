// Lives that team mates ask for and give.
#pragma once

#include <string>

#include "accounts/player.h"

namespace kio::backend {

/// Replaces the player's earlier request.
void RequestLives(World& world, const Player& player);
/// Each member gives once to a request, which takes no more once it is full, and stays until the requester's next.
void DonateLife(World& world, const Player& donator, const std::string& requesterId);
void UseLife(World& world, const Player& player, const std::string& lifeId);

Json LifeRequests(World& world, const std::string& teamId);
Json ReceivedLives(World& world, const std::string& playerId);

}  // namespace kio::backend
