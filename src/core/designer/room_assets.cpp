/*
 * Maps the room records to JSON keys and instantiates their loaders; the nested records have their
 * own Fields, which the outer lists use for each element.
 */
#include "core/designer/room_assets.h"

#include "core/designer/asset_reader.h"

namespace kio {

void RoomMiniDataSO::StringArray::Fields(JsonFields& f) { f("strings", strings); }

void RoomMiniDataSO::RoomMiniDataObject::Fields(JsonFields& f) {
    f("shadows", shadows);
    f("objects", objects);
}

// The key "objects" occurs at two levels: here it lists whole records, and within each record it
// lists StringArray objects, each with a "strings" list.
void RoomMiniDataSO::Fields(JsonFields& f) { f("objects", objects); }

void RoomObjectBgDataSO::Fields(JsonFields& f) {
    f("showAlphaTD", showAlphaTD);
    f("hideAlphaTD", hideAlphaTD);
}

void RoomObjectItemDataSO::Fields(JsonFields& f) {
    f("animType", animType);
    f("colorTransitionTD", colorTransitionTD);
    f("showScaleUpTD", showScaleUpTD);
    f("shadowShopAlphaTD", shadowShopAlphaTD);
    f("showAlphaTD", showAlphaTD);
    f("shadowShowAlphaTD", shadowShowAlphaTD);
}

template struct DesignerAsset<RoomMiniDataSO>;
template struct DesignerAsset<RoomObjectBgDataSO>;
template struct DesignerAsset<RoomObjectItemDataSO>;

}  // namespace kio
