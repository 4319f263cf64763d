#pragma once

#include <string>
#include <vector>

#include "core/designer/room_assets.h"
#include "engine/math/color.h"

namespace kio {

inline constexpr int kRoomColors = 3;

/// A saved colour index, or the first colour for one that no object has.
constexpr int KnownRoomColor(int colorIndex) { return colorIndex >= 0 && colorIndex < kRoomColors ? colorIndex : 0; }

/// How an object arrives when it is bought. A surface, such as a floor, only fades in.
enum class PlacementClip { drop, rise, sparkle, surface };

/// What the baker makes of a room's description: see docs/rooms.md.
struct RoomLayout {
    struct Picture {
        /// A plain picture is scenery, or a shadow when it belongs to an object.
        enum class Role { plain, piece, tint };

        Role role = Role::plain;
        /// One for each colour of a piece; otherwise only one.
        RoomSprites sprites;
        /// Of its pivot, from the middle of the room.
        Vec2 position;
        /// The object whose colour picks its sprite or its tint, or -1.
        int follows = -1;
        std::vector<Color> colors;

        void Fields(JsonFields& f);
    };

    struct Layer {
        std::string name;
        /// The object index, or -1 for scenery.
        int item = -1;
        PlacementClip clip = PlacementClip::drop;
        std::vector<Picture> images;
        RoomSprites icons;
        Vec2 iconSize;

        void Fields(JsonFields& f);
    };

    /// From back to front.
    std::vector<Layer> layers;

    static RoomLayout Read(int roomId);
    /// Whether this version of the game has the room.
    static bool Exists(int roomId);
    void Fields(JsonFields& f);
};

}  // namespace kio
