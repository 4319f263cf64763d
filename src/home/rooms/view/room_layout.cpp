/*
 * Fills a room's layout from a JSON asset, with each struct binding its own keys to its members
 * and the nested lists following in turn.
 */
#include "home/rooms/view/room_layout.h"

#include "engine/assets/assets.h"
#include "platform/json/json_fields.h"

namespace kio {

void RoomLayout::Picture::Fields(JsonFields& f) {
    f("role", role);
    f("sprites", sprites);
    f("position", position);
    f("follows", follows);
    f("colors", colors);
}

void RoomLayout::Layer::Fields(JsonFields& f) {
    f("name", name);
    f("item", item);
    f("clip", clip);
    f("images", images);
    f("icons", icons);
    f("iconSize", iconSize);
}

void RoomLayout::Fields(JsonFields& f) { f("layers", layers); }

namespace {

// Read and Exists share this path, so both mean the same file: room 3 is rooms/3.json.
std::string PathOf(int roomId) { return "rooms/" + std::to_string(roomId) + ".json"; }

}  // namespace

RoomLayout RoomLayout::Read(int roomId) {
    const std::string file = PathOf(roomId);
    return FromJsonFile<RoomLayout>(Assets::ReadText(file), file);
}

bool RoomLayout::Exists(int roomId) { return Assets::Exists(PathOf(roomId)); }

}  // namespace kio
