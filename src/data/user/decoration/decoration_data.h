#pragma once

#include <map>
#include <optional>
#include <vector>

#include "core/utils/ordered_map.h"

namespace kio {

class JsonFields;

struct UserDecorationShareData {
    std::vector<int> sharedRooms;

    bool IsCurRoomSharedBefore() const;
    void CurRoomShared();
    bool IsRoomSharedBefore(int roomId) const;
    void RoomShared(int roomId);

    void Fields(JsonFields& f);
};

/// The rooms, decorated one after another. To finish one, copy `placedItems` into `completedRoomPlacedItems`.
class UserDecorationDataV2 {
public:
    /// Item to chosen variant.
    using Arrangement = std::map<int, int>;

    /// By room identifier, in the order they were finished.
    OrderedMap<int, Arrangement> completedRoomPlacedItems;
    /// Of the current room.
    Arrangement placedItems;
    UserDecorationShareData shareData;

    /// Always a room of the room order. Asking moves on from a finished room and empties `placedItems`, except after
    /// the last.
    int curRoomId();
    /// The first other unfinished room, or -1.
    int nextRoomId() const;
    /// The room's number as the player sees it, from 1.
    int curRoomIndex();
    bool IsRoomDone();
    /// The unplaced items whose dependencies are all placed, in item order.
    std::vector<int> GetPlaceableObjects();

    void Fields(JsonFields& f);

private:
    void ChooseRoom();
    void OrderOlderCompletions();

    std::optional<int> curRoomId_;
};

}  // namespace kio
