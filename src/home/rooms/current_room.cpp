/*
 * Answers for the current room by joining the user's saved progress with the costs in the rules.
 * Nothing is cached, so answers follow a change of room at once.
 */
#include "home/rooms/current_room.h"

#include "data/rules/decoration_rules.h"
#include "data/user/user.h"
#include "home/rooms/view/room_layout.h"
#include "platform/text/format.h"

namespace kio::CurrentRoom {
namespace {

const std::vector<int>& costs() { return Rules::decorationRules->decorationCosts.at(progress().curRoomId()); }

}  // namespace

UserDecorationDataV2& progress() { return User::cur().decorationDataV2; }

int objectCount() { return static_cast<int>(costs().size()); }

// Throws for an index outside 0 to objectCount() - 1.
int PriceOf(int objectIndex) { return costs().at(objectIndex); }

std::string PriceTextOf(int objectIndex) { return Format("{0} <sprite name=star>", PriceOf(objectIndex)); }

bool IsCompleted() { return progress().completedRoomPlacedItems.contains(progress().curRoomId()); }

void DropUnknownObjects() {
    const int count = objectCount();
    auto& placed = progress().placedItems;
    std::erase_if(placed, [&](const auto& entry) { return entry.first < 0 || entry.first >= count; });
    for (auto& [object, color] : placed) color = KnownRoomColor(color);
}

std::vector<int> Offers() {
    std::vector<int> offers = progress().GetPlaceableObjects();
    // The check matters: resizing a shorter list would pad it with zeros, which would offer object
    // 0.
    if (offers.size() > kMaxOffers) offers.resize(kMaxOffers);
    return offers;
}

}  // namespace kio::CurrentRoom
