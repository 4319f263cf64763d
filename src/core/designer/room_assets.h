#pragma once

#include <string>
#include <vector>

#include "core/designer/designer_asset.h"
#include "core/designer/sprite_tables.h"
#include "core/tween/tween_data.h"
#include "engine/math/rect.h"

namespace kio {

/// By item: the icons of its choices, and where it sits. The sprites are in the room's bundle, so it has no file here.
struct RoomDataSO {
    std::vector<SpriteArray> itemIcons;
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
