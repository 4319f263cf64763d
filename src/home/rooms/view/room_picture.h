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

    /// Names and leans it, and then draws the room in it. False when the atlas cannot be loaded.
    Task<bool> Init(int room, int index, std::map<int, int> placedItems);

    /// Only names and leans it: neighbouring indices lean opposite ways.
    void Prepare(int room, int index, std::map<int, int> placedItems);
    /// Draws the prepared room in it. False when the atlas cannot be loaded, and on any call after the first.
    Task<bool> MakeRoom();
    bool isRoomStarted() const { return roomStarted_; }

private:
    int room_ = 0;
    std::map<int, int> placedItems_;
    bool roomStarted_ = false;
};

/// 460 x 620.
Ref<RoomCollectionItem> BuildRoomCollectionItem(Object& parent);

}  // namespace kio
