#pragma once

#include <map>

#include "engine/object/component.h"
#include "engine/task/task.h"

namespace kio {

class BakedPicture;
class Text;

/// A photograph of a finished room with its name, drawn from the room's small atlas once, into a picture of its own.
class RoomCollectionItem : public Component {
public:
    Ref<Text> text;
    Ref<Object> miniRoomParent;
    /// Bakes `miniRoomParent`.
    Ref<BakedPicture> baked;

    /// Names and leans it, and then draws the room in it. False when the atlas cannot be loaded.
    Task<bool> Init(int room, int index, std::map<int, int> placedItems);

    /// Only names and leans it: neighbouring indices lean opposite ways.
    void Prepare(int room, int index, std::map<int, int> placedItems);
    /// Draws the prepared room in it. False when the atlas cannot be loaded, and on any call after the first.
    Task<bool> MakeRoom();
    bool isRoomStarted() const { return roomStarted_; }
    /// Started, and neither baked into its picture yet nor failed.
    bool isRoomBusy() const;

private:
    int room_ = 0;
    std::map<int, int> placedItems_;
    bool roomStarted_ = false;
    bool roomFailed_ = false;
};

/// 460 x 620.
Ref<RoomCollectionItem> BuildRoomCollectionItem(Object& parent);

}  // namespace kio
