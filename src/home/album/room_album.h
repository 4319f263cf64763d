#pragma once

#include <map>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/prefab.h"

namespace kio {

class GridSorter;
class RoomCollectionItem;
class ScrollRectSimple;

/// The album of finished rooms: a scrolling grid of their pictures, in the order they were finished. A picture draws
/// its room once it first comes into view, and only once the one before has been baked, so that neither home nor the
/// album stalls on rooms unseen, and no more than one room's atlas is held at a time.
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
    void LateUpdate() override;

private:
    bool IsInView(const Object& cell) const;

    bool isInitialized_ = false;
    /// In the grid's order.
    std::vector<Ref<RoomCollectionItem>> withoutRoom_;
    Ref<RoomCollectionItem> making_;
};

/// Fills `parent`.
Ref<Menu_RoomCollection> BuildRoomAlbum(Object& parent);

}  // namespace kio
