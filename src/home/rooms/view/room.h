#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/designer/room_assets.h"
#include "engine/assets/atlas.h"
#include "engine/object/component.h"
#include "engine/task/task.h"

namespace kio {

class Image;
class RoomObject;

/// One room: its scenery, its objects and the atlas they are drawn from, which is released with it.
class Menu_Room : public Component {
public:
    struct NamedImage {
        Ref<Image> image;
        /// What it shows once the atlas is there.
        std::string sprite;
    };

    int roomId = 0;
    RoomDataSO roomData;
    /// By object index.
    std::vector<Ref<RoomObject>> items;
    std::vector<NamedImage> allImages;
    /// The object that `Anim` places next.
    int cur = 0;
    AtlasPtr spriteAtlas;

    /// Fails with a `RemoteAssetError`.
    Task<> LoadAssets(std::string assetName);
    /// Shows those objects in their colours at once. Objects that the room does not have are skipped.
    void Init(const std::map<int, int>& placedItems);

    void QuickShow(int itemIndex, int colorIndex, bool isFirstShow);
    void QuickHide(int itemIndex);
    Task<> PlaceWithAnim(int itemIndex, int colorIndex);
    /// Places the objects one a call, to try a room's clips.
    void Anim(int colorIndex) { PlaceWithAnim(cur++, colorIndex); }

    Sprite GetItemIcon(int itemIndex, int colorIndex) const;
    Rect GetItemRect(int itemIndex) const { return roomData.itemRects.at(itemIndex); }
    void FadeRoom(const TweenDataFloat& fadeTD);
};

/// Inactive and without pictures until its assets are loaded. It is centred in `parent`, and covers any screen.
Ref<Menu_Room> BuildRoom(Object& parent, int roomId);

}  // namespace kio
