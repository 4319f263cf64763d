// The gift that team mates get when a player buys the season pass.
#pragma once

#include <string>

#include "accounts/player.h"

namespace kio::backend {

/// Gives one gift for each tier of the running season's pass, the first time a save shows it.
void GiveGiftForNewPass(World& world, const Player& buyer);
void ClaimGift(World& world, const Player& player, const std::string& giftId);

/// The team's gifts of the last month.
Json Gifts(World& world, const std::string& teamId);

}  // namespace kio::backend
