#pragma once

#include <map>

#include "engine/object/component.h"
#include "engine/object/prefab.h"

namespace kio {

class GridSorter;
class RoomCollectionItem;
class ScrollRectSimple;

/// The album of finished rooms: a scrolling grid of their pictures, in the order they were finished.
class Menu_RoomCollection : public Component {
public:
    Ref<GridSorter> sorter;
    Ref<ScrollRectSimple> scrollRect;
    /// Shown while no room is finished.
    Ref<Object> emptyText;
    Prefab<RoomCollectionItem> roomCollectionItemPrefab;
    /// By room identifier. Empty for a room that this version cannot draw.
    std::map<int, Ref<RoomCollectionItem>> instantiatedItems;

    bool isInitialized() const { return isInitialized_; }
    /// Adds the pictures still missing, at the end, and scrolls to the start.
    void Init();
    /// For a room that has just been finished: only once the album has filled itself.
    void AddNewRooms();

    void Start() override { Init(); }

private:
    bool isInitialized_ = false;
};

/// Fills `parent`.
Ref<Menu_RoomCollection> BuildRoomAlbum(Object& parent);

}  // namespace kio
