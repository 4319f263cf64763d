#include "data/user/decoration/decoration_data.h"

#include <algorithm>

#include "core/utils/collections.h"
#include "data/rules/decoration_rules.h"
#include "data/user/user.h"
#include "platform/json/json_fields.h"

namespace kio {

bool UserDecorationShareData::IsCurRoomSharedBefore() const {
    return IsRoomSharedBefore(User::cur().decorationDataV2.curRoomId());
}

void UserDecorationShareData::CurRoomShared() { RoomShared(User::cur().decorationDataV2.curRoomId()); }

bool UserDecorationShareData::IsRoomSharedBefore(int roomId) const { return Utils::ContainsItem(sharedRooms, roomId); }

void UserDecorationShareData::RoomShared(int roomId) { sharedRooms.push_back(roomId); }

void UserDecorationShareData::Fields(JsonFields& f) { f("sharedRooms", sharedRooms); }

int UserDecorationDataV2::curRoomId() {
    if (!curRoomId_ || !Utils::ContainsItem(Rules::decorationRules->roomOrder, *curRoomId_)) ChooseRoom();
    if (completedRoomPlacedItems.contains(*curRoomId_) && nextRoomId() >= 0) {
        curRoomId_ = nextRoomId();
        placedItems.clear();
    }
    return *curRoomId_;
}

// For a record that names no room, or one that this version of the game does not have.
void UserDecorationDataV2::ChooseRoom() {
    if (curRoomId_) placedItems.clear();
    curRoomId_ = nextRoomId();
    if (*curRoomId_ >= 0) return;
    curRoomId_ = Utils::LastElement(Rules::decorationRules->roomOrder);
    placedItems = completedRoomPlacedItems[*curRoomId_];
}

int UserDecorationDataV2::nextRoomId() const {
    const auto isNext = [&](int room) { return room != curRoomId_ && !completedRoomPlacedItems.contains(room); };
    return Utils::First(Rules::decorationRules->roomOrder, isNext, -1);
}

int UserDecorationDataV2::curRoomIndex() {
    const bool isFinished = completedRoomPlacedItems.contains(curRoomId());
    return Utils::Count(completedRoomPlacedItems) + (isFinished ? 0 : 1);
}

bool UserDecorationDataV2::IsRoomDone() {
    const auto& costs = Rules::decorationRules->decorationCosts.at(curRoomId());
    return placedItems.size() >= costs.size();
}

// The prices say how many items a room has; an item that the dependency table leaves out needs nothing first.
std::vector<int> UserDecorationDataV2::GetPlaceableObjects() {
    const int room = curRoomId();
    const auto& rules = *Rules::decorationRules;
    const int itemCount = Utils::Count(rules.decorationCosts.at(room));
    const std::vector<std::vector<int>> none;
    const auto& dependencies =
        room < Utils::Count(rules.decorationDependencies) ? rules.decorationDependencies[room] : none;
    const auto isPlaced = [&](int item) { return placedItems.contains(item); };

    std::vector<int> placeable;
    for (int item = 0; item < itemCount; ++item) {
        if (isPlaced(item)) continue;
        if (item >= Utils::Count(dependencies) || std::ranges::all_of(dependencies[item], isPlaced))
            placeable.push_back(item);
    }
    return placeable;
}

void UserDecorationDataV2::Fields(JsonFields& f) {
    f("m_curRoomId", curRoomId_);
    f("completedRoomPlacedItems", completedRoomPlacedItems);
    f("placedItems", placedItems);
    f("shareData", shareData);
    if (f.reading()) OrderOlderCompletions();
}

// Older versions wrote the finished rooms by identifier, which says nothing of when they were finished. Rooms are
// finished in the room order, so that stands in for it; rooms that it no longer holds go last.
void UserDecorationDataV2::OrderOlderCompletions() {
    const auto& rooms = completedRoomPlacedItems;
    const bool byIdentifier = std::ranges::is_sorted(rooms, std::less{}, [](const auto& entry) { return entry.first; });
    if (rooms.size() < 2 || !byIdentifier) return;
    const auto& order = Rules::decorationRules->roomOrder;
    const auto place = [&](const auto& entry) {
        return std::ranges::distance(order.begin(), std::ranges::find(order, entry.first));
    };
    completedRoomPlacedItems.Reorder([&](const auto& a, const auto& b) { return place(a) < place(b); });
}

}  // namespace kio
