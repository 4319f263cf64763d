/*
 * Passes calls for a room's objects on by index, once LoadAssets has fetched the atlas in which
 * their sprites and icons are looked up.
 */
#include "home/rooms/view/room.h"

#include "core/tween/tween_utils.h"
#include "engine/canvas/image.h"
#include "engine/engine.h"
#include "home/rooms/view/room_layout.h"
#include "home/rooms/view/room_object.h"
#include "platform/remote/remote_assets.h"

namespace kio {

Task<> Menu_Room::LoadAssets(std::string assetName) {
    spriteAtlas = (co_await RemoteAssets::Load(assetName)).atlas;
    for (const Ref<RoomObject>& item : items) {
        if (item) item->ProvideSpriteAtlas(spriteAtlas);
    }
    // Puts the first sprite on each picture, which would undo the colours of an Init that ran
    // earlier.
    for (const auto& [image, sprite] : allImages) {
        if (image) ShowRoomSprite(*image, spriteAtlas->Find(sprite));
    }
}

void Menu_Room::Init(const std::map<int, int>& placedItems) {
    for (const auto& [itemIndex, colorIndex] : placedItems) {
        if (itemIndex < 0 || itemIndex >= std::ssize(items)) continue;
        items[itemIndex]->object().SetActive(true);
        // A saved colour outside 0 to 2, such as 5, becomes 0 before it is used as an index.
        items[itemIndex]->SetColor(KnownRoomColor(colorIndex));
    }
}

void Menu_Room::QuickShow(int itemIndex, int colorIndex, bool isFirstShow) {
    items.at(itemIndex)->QuickShow(colorIndex, isFirstShow);
}

void Menu_Room::QuickHide(int itemIndex) { items.at(itemIndex)->QuickHide(); }

Task<> Menu_Room::PlaceWithAnim(int itemIndex, int colorIndex) { return items.at(itemIndex)->Place(colorIndex); }

Sprite Menu_Room::GetItemIcon(int itemIndex, int colorIndex) const {
    return spriteAtlas->Find(roomData.itemIcons.at(itemIndex).at(colorIndex));
}

void Menu_Room::FadeRoom(const TweenDataFloat& fadeTD) {
    // Covers scenery and shadows too, as each picture fades by itself.
    for (const NamedImage& named : allImages) TweenUtils::DOColorAlpha(named.image, fadeTD);
}

}  // namespace kio
