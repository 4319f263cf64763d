#pragma once

#include <vector>

#include "core/designer/designer_asset.h"
#include "engine/graphics/sprite.h"
#include "engine/math/color.h"

namespace kio {

/// In a file, a plain list of names.
struct SpriteArray {
    std::vector<Sprite> sprites;
};

/// Sprites by index: "tiles", "golden_tiles", "small_backgrounds", "player_icons", "golden_player_icons".
struct SpriteArraySO : DesignerAsset<SpriteArraySO> {
    std::vector<Sprite> data;

    void Fields(JsonFields& f);
};

/// Sets of sprites: "bonus_tiles".
struct SpriteArrayArraySO : DesignerAsset<SpriteArrayArraySO> {
    std::vector<SpriteArray> data;

    void Fields(JsonFields& f);
};

/// The faces of the special tiles.
struct CustomTileSprites : DesignerAsset<CustomTileSprites> {
    Sprite yinYangTileSprite;
    Sprite coinTileSprite;
    Sprite undoTileSprite;
    Sprite demonTileSprite;
    Sprite questionMarkTileSprite;
    Sprite pearlTileSprite;
    Sprite pearlClosedTileSprite;

    void Fields(JsonFields& f);
};

/// The flowers of the daily-levels calendar. Its file comes with the calendar's art.
struct DailyFlowerDataSO : DesignerAsset<DailyFlowerDataSO> {
    struct FlowerReference {
        Sprite enabled;
        Sprite disabled;

        void Fields(JsonFields& f);
    };

    struct Flowers {
        Sprite flower1;
        FlowerReference flower2;
        FlowerReference flower3;

        void Fields(JsonFields& f);
    };

    std::vector<Flowers> flowersList;

    /// Successive months take successive sets, and the list repeats.
    const Flowers& GetFlowersOfMonth(int year, int month) const;
    void Fields(JsonFields& f);
};

/// The teams' emblems by index. Its file comes with the teams' art.
struct TeamEmblemDataSO : DesignerAsset<TeamEmblemDataSO> {
    struct TeamEmblemData {
        Color bgColor;
        Sprite emblem;
        Color emblemColor;

        void Fields(JsonFields& f);
    };

    std::vector<TeamEmblemData> emblems;

    void Fields(JsonFields& f);
};

}  // namespace kio
