#pragma once

#include <string>
#include <vector>

namespace kio {

class UserDecorationDataV2;

/// The room that the player is decorating.
namespace CurrentRoom {

UserDecorationDataV2& progress();
int objectCount();
/// In lotus.
int PriceOf(int objectIndex);
/// The price and the lotus sign.
std::string PriceTextOf(int objectIndex);
/// Only ever true of the last room, since the player moves on from any other.
bool IsCompleted();
/// Drops saved objects that the room does not have, and gives those in a colour it does not have the first.
void DropUnknownObjects();

/// The first few of the objects that can be placed next.
inline constexpr int kMaxOffers = 3;
std::vector<int> Offers();

}  // namespace CurrentRoom
}  // namespace kio
