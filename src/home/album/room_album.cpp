/*
 * Fills the album with a picture for each finished room, and has the rooms drawn only as they come
 * into view. Init creates the pictures and queues them in withoutRoom_; LateUpdate takes visible
 * ones from that queue, one at a time. instantiatedItems remembers the rooms already handled,
 * which lets Init run again for newly finished ones.
 */
#include "home/album/room_album.h"

#include <algorithm>

#include "core/log/jvx_debug.h"
#include "core/utils/rects.h"
#include "data/user/user.h"
#include "engine/canvas/camera.h"
#include "home/rooms/view/room_layout.h"
#include "home/rooms/view/room_picture.h"
#include "ui/kit/kit.h"
#include "ui/kit/lists.h"
#include "ui/scroll/scroll_rect_simple.h"
#include "ui/sorters/grid_sorters.h"

namespace kio {
namespace {

constexpr float kPictureScale = 0.86f;
// The size after scaling, 395.6 by 533.2.
constexpr Vec2 kCell{460 * kPictureScale, 620 * kPictureScale};

/// A picture in a cell of its size, so that the grid sees the scaled picture.
Ref<RoomCollectionItem> BuildAlbumPicture(Object& parent) {
    Object& cell = parent.AddChild("Cell", Centered().Sized(kCell.x, kCell.y));
    const auto picture = BuildRoomCollectionItem(cell);
    picture->object().SetLocalScale(kPictureScale);
    return picture;
}

}  // namespace

void Menu_RoomCollection::Init() {
    isInitialized_ = true;
    const auto& finished = User::cur().decorationDataV2.completedRoomPlacedItems;
    int index = 0;
    for (const auto& [room, placedItems] : finished) {
        if (instantiatedItems.contains(room)) continue;
        if (!RoomLayout::Exists(room)) {
            JVXDebug::LogWarning("The album leaves out room " + std::to_string(room) + ", which this version lacks");
            // An empty entry marks the room as handled, so a later Init passes over it without
            // another warning.
            instantiatedItems[room] = {};
            continue;
        }
        const auto picture = roomCollectionItemPrefab.Instantiate(sorter->object());
        picture->Prepare(room, index++, placedItems);
        instantiatedItems[room] = picture;
        withoutRoom_.push_back(picture);
    }
    sorter->Sort(false);
    scrollRect->SetPosNormalized(0);
    emptyText->SetActive(finished.empty());
}

void Menu_RoomCollection::LateUpdate() {
    // Pictures destroyed while waiting must go first, because IsInView below dereferences the
    // rest.
    std::erase_if(withoutRoom_, [](const Ref<RoomCollectionItem>& picture) { return !picture; });
    // One room's atlas at a time: the next is drawn once the last is baked into its picture.
    if (making_ && making_->isRoomBusy()) return;
    const auto next = std::find_if(withoutRoom_.begin(), withoutRoom_.end(),
                                   [&](const Ref<RoomCollectionItem>& picture) { return IsInView(picture->object()); });
    if (next == withoutRoom_.end()) return;
    // Kept after the picture leaves the queue, so that the next frames can tell whether its room
    // is still busy.
    making_ = *next;
    making_->MakeRoom();
    withoutRoom_.erase(next);
}

bool Menu_RoomCollection::IsInView(const Object& picture) const {
    // The part of the scroll area that the camera really shows. It is empty while the album is off
    // the screen, and then no room is drawn.
    const Rect shown = Utils::GetWorldRect(scrollRect->object()).Intersection(Camera::MainView());
    return !shown.empty() && Utils::GetWorldRect(picture).Overlaps(shown);
}

void Menu_RoomCollection::AddNewRooms() {
    // Before the first Init there is nothing to add to: that run reads all finished rooms itself.
    if (isInitialized_) Init();
}

Ref<Menu_RoomCollection> BuildRoomAlbum(Object& parent) {
    Object& root = parent.AddChild("RoomAlbum", Fill());
    const auto album = root.Add<Menu_RoomCollection>();
    album->scrollRect = kit::ScrollView(root, "Pictures", Fill());
    album->sorter = album->scrollRect->content->Add<GridSorter>();
    album->sorter->cellSize = kCell;
    album->sorter->spacing = {60, 60};
    album->sorter->padding = {.top = 50, .bottom = 60};
    album->sorter->constraintCount = 2;
    // The builder function serves as the prefab, so each Instantiate in Init makes a cell with its
    // scaled picture inside.
    album->roomCollectionItemPrefab = BuildAlbumPicture;

    const kit::EmptyCard empty = kit::EmptyState(root, "Empty", Centered(), "album_empty", "ui/inset");
    kit::Picture(*empty.stage, "Album", "ui/album", Centered().Sized(240));
    album->emptyText = empty.root;
    return album;
}

}  // namespace kio
