/*
 * Draws a finished room at a small scale, masks it to a window and bakes it into a still picture.
 * Prepare stores what to draw and MakeRoom uses it, so Prepare has to come first. The drawing is
 * tried at most once, and two flags record how far it came for isRoomBusy.
 */
#include "home/rooms/view/room_picture.h"

#include <utility>

#include "core/localization/strings.h"
#include "core/log/jvx_debug.h"
#include "core/remote_assets/addressables_manager.h"
#include "engine/canvas/baked_picture.h"
#include "engine/canvas/masks.h"
#include "home/rooms/view/room.h"
#include "platform/remote/remote_assets.h"
#include "ui/kit/kit.h"

namespace kio {

Task<bool> RoomCollectionItem::Init(int room, int index, std::map<int, int> placedItems) {
    Prepare(room, index, std::move(placedItems));
    co_return co_await MakeRoom();
}

void RoomCollectionItem::Prepare(int room, int index, std::map<int, int> placedItems) {
    room_ = room;
    placedItems_ = std::move(placedItems);
    text->SetText(Strings::Get("decoration_room_name_" + std::to_string(room)));
    object().SetLocalRotation(index % 2 == 0 ? 6 : -6);
}

bool RoomCollectionItem::isRoomBusy() const { return roomStarted_ && !roomFailed_ && !baked->isBaked(); }

Task<bool> RoomCollectionItem::MakeRoom() {
    // Set before the first wait, so a second call during the load is refused; it stays set after a
    // failure, so there is no second try.
    if (std::exchange(roomStarted_, true)) co_return false;
    const Ref<Menu_Room> miniRoom = Instantiate(BuildRoom, *miniRoomParent, room_);
    try {
        co_await miniRoom->LoadAssets(AddressablesManager::RoomMiniAtlasKey(room_));
    } catch (const RemoteAssetError& error) {
        JVXDebug::LogWarning("The picture of room " + std::to_string(room_) + " cannot be loaded: " + error.what());
        roomFailed_ = true;
        co_return false;
    }
    // The room may have been destroyed with its parent during the load.
    if (!miniRoom) {
        roomFailed_ = true;
        co_return false;
    }
    // Colours and activation both come before the bake, which captures the room as it stands.
    miniRoom->Init(placedItems_);
    miniRoom->object().SetActive(true);
    // A still picture: its atlas is needed only until it is baked.
    baked->Bake();
    co_return true;
}

Ref<RoomCollectionItem> BuildRoomCollectionItem(Object& parent) {
    Object& root = kit::Slot(parent, "RoomPicture", Centered().Sized(460, 620));
    const auto view = root.Add<RoomCollectionItem>();
    Object& window = kit::Picture(root, "Window", "ui/rounded", TopBand(490, 28, 28))->object();
    // The window shape only clips: its own graphic is not drawn.
    window.Add<Mask>()->showMaskGraphic = false;
    view->miniRoomParent = window.AddChild("MiniRoom", At(0, -28));
    view->miniRoomParent->SetLocalScale(0.375f);
    view->baked = window.Add<BakedPicture>();
    view->baked->content = view->miniRoomParent;
    view->text = kit::Resized(kit::Label(root, "Name", TextStyle::Heading, AtBottom(66).Sized(390, 64)), 44);
    return view;
}

}  // namespace kio
