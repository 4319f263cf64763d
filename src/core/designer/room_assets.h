#pragma once

#include <string>
#include <vector>

#include "core/designer/designer_asset.h"
#include "core/tween/tween_data.h"
#include "engine/math/rect.h"

namespace kio {

/// Sprites of a room's atlas by colour. They go by name, because the atlas is loaded after the room is built.
using RoomSprites = std::vector<std::string>;

/// By item: its card icons, and where they sit on a card. It comes with the room's layout.
struct RoomDataSO {
    std::vector<RoomSprites> itemIcons;
    std::vector<Rect> itemRects;
};

/// Nothing holds one at present, so none ships.
struct RoomMiniDataSO : DesignerAsset<RoomMiniDataSO> {
    struct StringArray {
        std::vector<std::string> strings;

        void Fields(JsonFields& f);
    };

    struct RoomMiniDataObject {
        std::vector<std::string> shadows;
        std::vector<StringArray> objects;

        void Fields(JsonFields& f);
    };

    std::vector<RoomMiniDataObject> objects;

    void Fields(JsonFields& f);
};

struct RoomObjectBgDataSO : DesignerAsset<RoomObjectBgDataSO> {
    TweenDataFloat showAlphaTD;
    TweenDataFloat hideAlphaTD;

    void Fields(JsonFields& f);
};

/// `Get()` scales an item up; "room_item_fade_in" fades it in.
struct RoomObjectItemDataSO : DesignerAsset<RoomObjectItemDataSO> {
    enum class AnimType { ScaleUp, FadeIn };

    AnimType animType = AnimType::ScaleUp;
    TweenDataFloat colorTransitionTD;
    TweenDataFloat showScaleUpTD;
    TweenDataFloat shadowShopAlphaTD;
    TweenDataFloat showAlphaTD;
    TweenDataFloat shadowShowAlphaTD;

    void Fields(JsonFields& f);
};

}  // namespace kio
