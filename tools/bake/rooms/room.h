#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "bake/art/drawing.h"
#include "bake/support.h"

namespace kio::bake {

/// All that one description in `assets/rooms` becomes; docs/rooms.md has the format.
struct Room {
    std::vector<Drawing> sprites;
    /// The same without the card icons, and small.
    std::vector<Drawing> miniSprites;
    /// For an artist: the room bare, half done, and finished in each look.
    std::vector<Drawing> previews;
    /// The JSON from which the game builds the room.
    std::string layout;
    /// By object.
    std::vector<int> costs;
    std::vector<std::vector<int>> needs;
};

Room ReadRoom(std::string_view source, const Library& library);

/// The tables of costs and dependencies, which have a row for every identifier up to the highest.
Files RoomTables(const std::map<int, Room>& roomsById);

}  // namespace kio::bake
