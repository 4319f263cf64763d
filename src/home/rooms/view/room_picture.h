#pragma once

#include <map>

#include "engine/object/component.h"
#include "engine/task/task.h"

namespace kio {

class Text;

/// A photograph of a finished room with its name, drawn from the room's small atlas.
class RoomCollectionItem : public Component {
public:
    Ref<Text> text;
    Ref<Object> miniRoomParent;

    /// Neighbouring indices lean opposite ways. False when the atlas cannot be loaded.
    Task<bool> Init(int room, int index, std::map<int, int> placedItems);
};

/// 460 x 620.
Ref<RoomCollectionItem> BuildRoomCollectionItem(Object& parent);

}  // namespace kio
