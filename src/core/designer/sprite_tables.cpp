/*
 * Reads the tables of sprites and emblems, whose files give sprites by name, and picks the flower
 * set of a month. Each record lists its keys in Fields, and the instantiations at the end provide
 * the loaders.
 */
#include "core/designer/sprite_tables.h"

#include "core/designer/asset_reader.h"

namespace kio {

// Reads and writes the bare list, with no object around it. It has to be declared before anything
// here makes use of JSON for SpriteArray.
template <>
struct JsonTraits<SpriteArray> {
    static Json Write(const SpriteArray& array) { return ToJson(array.sprites); }
    static void Read(const Json& json, SpriteArray& array, JsonMode mode) { Populate(json, array.sprites, mode); }
};

const DailyFlowerDataSO::Flowers& DailyFlowerDataSO::GetFlowersOfMonth(int year, int month) const {
    // With an empty list the remainder below would divide by zero.
    Check(!flowersList.empty(), "There are no flowers");
    constexpr int kFirstMonth = 10;
    // Counting months across years keeps December and January adjacent. With 12 sets, October gets
    // set 0, November set 1 and September set 11; with 5 sets, October 2024 is 24288 % 5 = 3 and
    // January 2025 is 24291 % 5 = 1.
    return flowersList[static_cast<std::size_t>(year * 12 + month - kFirstMonth) % flowersList.size()];
}

void SpriteArraySO::Fields(JsonFields& f) { f("data", data); }

void SpriteArrayArraySO::Fields(JsonFields& f) { f("data", data); }

void CustomTileSprites::Fields(JsonFields& f) {
    f("yinYangTileSprite", yinYangTileSprite);
    f("coinTileSprite", coinTileSprite);
    f("undoTileSprite", undoTileSprite);
    f("demonTileSprite", demonTileSprite);
    f("questionMarkTileSprite", questionMarkTileSprite);
    f("pearlTileSprite", pearlTileSprite);
    f("pearlClosedTileSprite", pearlClosedTileSprite);
}

void DailyFlowerDataSO::FlowerReference::Fields(JsonFields& f) {
    f("enabled", enabled);
    f("disabled", disabled);
}

void DailyFlowerDataSO::Flowers::Fields(JsonFields& f) {
    f("flower1", flower1);
    f("flower2", flower2);
    f("flower3", flower3);
}

void DailyFlowerDataSO::Fields(JsonFields& f) { f("flowersList", flowersList); }

void TeamEmblemDataSO::TeamEmblemData::Fields(JsonFields& f) {
    f("bgColor", bgColor);
    f("emblem", emblem);
    f("emblemColor", emblemColor);
}

void TeamEmblemDataSO::Fields(JsonFields& f) { f("emblems", emblems); }

template struct DesignerAsset<SpriteArraySO>;
template struct DesignerAsset<SpriteArrayArraySO>;
template struct DesignerAsset<CustomTileSprites>;
template struct DesignerAsset<DailyFlowerDataSO>;
template struct DesignerAsset<TeamEmblemDataSO>;

}  // namespace kio
