/*
 * Shows the player's current room, swaps it for the next one, and raises it so that a chosen
 * object stays in view above a given height. ChangeRoom builds and loads the incoming room while
 * the old one stays on screen, and replaces it only when that has worked. The lift is kept here
 * and not in the room, so an incoming room takes over the height of the old one. After a failed
 * load a popup is given Retry, which runs ShowRoom again.
 */
#include "home/rooms/view/rooms_manager.h"

#include <algorithm>
#include <optional>

#include "core/log/jvx_debug.h"
#include "core/remote_assets/addressables_manager.h"
#include "core/scenes/scene_transition_manager.h"
#include "core/services/services.h"
#include "core/tween/tween_utils.h"
#include "data/user/decoration/decoration_data.h"
#include "engine/canvas/image.h"
#include "engine/canvas/masks.h"
#include "engine/engine.h"
#include "home/rooms/current_room.h"
#include "home/rooms/panel/decoration_panel.h"
#include "home/rooms/view/room_object.h"
#include "platform/remote/remote_assets.h"
#include "services/analytics/analytics_manager.h"
#include "ui/loading/block_input.h"
#include "ui/popups/popup_manager.h"

namespace kio {

using AnalyticsManager::LogCrashlytics;

Task<bool> Menu_RoomsManager::ChangeRoom(Action OnRoomLoaded) {
    LogCrashlytics("Loading decoration room");
    const Promise<bool> ready(this);
    // Registered before the first wait, so that a scene transition can wait for the room; it is
    // resolved before the cross-fade, which the transition need not sit through.
    SceneTransitionManager::AddWaitingTask(ready.task());
    co_await WaitFrames(this);

    const int roomId = CurrentRoom::progress().curRoomId();
    // Read before the load, together with the current id, so that both belong together even if the
    // progress changes meanwhile.
    const int nextRoomId = CurrentRoom::progress().nextRoomId();
    const Ref<Menu_Room> incoming = Instantiate(BuildRoom, object(), roomId);
    try {
        co_await incoming->LoadAssets(AddressablesManager::RoomAtlasKey(roomId));
    } catch (const RemoteAssetError& error) {
        JVXDebug::LogWarning("Room " + std::to_string(roomId) + " cannot be loaded: " + error.what());
        if (incoming) incoming->DestroyObject();
        ready.Resolve(false);
        co_return false;
    }
    if (!incoming) co_return false;

    // Swapped before OnRoomLoaded is called, so the callback already finds the new room in
    // curRoom.
    const Ref<Menu_Room> outgoing = std::exchange(curRoom, incoming);
    ready.Resolve(true);
    if (OnRoomLoaded) OnRoomLoaded();
    curRoom->Init(CurrentRoom::progress().placedItems);
    curRoom->object().SetAnchoredY(lift_);
    curRoom->object().SetActive(true);
    LogCrashlytics("decoration room loaded and initialized");

    if (outgoing) {
        // The old room goes in front and fades to reveal the new one, which is already active
        // beneath it.
        outgoing->object().SetAsLastSibling();
        outgoing->FadeRoom(fadeTD);
        co_await Wait(this, fadeTD.dur);
        outgoing->DestroyObject();
    }
    if (nextRoomId >= 0) AddressablesManager::DownloadRoom(nextRoomId);
    co_return true;
}

namespace {

/// A room's picture, around the middle of the screen: see docs/rooms.md.
constexpr float kPictureHalfHeight = 2520.f / 2;
constexpr float kClearance = 30;
const TweenDataFloat kLiftTD{0, 0.35f, Ease::OutCubic};

/// Of the object's pictures at rest, whatever their appear animation does to their scale, in the world.
std::optional<Rect> RestingBounds(const Object& item) {
    std::optional<Rect> bounds;
    for (const Ref<Image>& image : item.GetAllInChildren<Image>(true)) {
        const Object& picture = image->object();
        const Ref<Object> parent = picture.parent();
        if (!parent) continue;
        // Only the position is added, not the picture's own scale, so an object that is still
        // popping up counts at full size.
        Rect rect = picture.rect();
        rect.x += picture.localPosition().x;
        rect.y += picture.localPosition().y;
        const Rect world = parent->worldMatrix().Bounds(rect);
        bounds = bounds ? bounds->Union(world) : world;
    }
    return bounds;
}

}  // namespace

void Menu_RoomsManager::FrameAbove(int itemIndex, float worldY) {
    if (!curRoom || itemIndex < 0 || itemIndex >= static_cast<int>(curRoom->items.size())) return;
    const Ref<RoomObject> item = curRoom->items[itemIndex];
    const std::optional<Rect> bounds = item ? RestingBounds(item->object()) : std::nullopt;
    if (!bounds) return;
    const float floor = object().ToLocal({0, worldY}).y;
    // Without lift_ taken off, a second call would count the present lift again.
    const float bottom = object().ToLocal(bounds->min()).y - lift_;
    const float slack = std::max(kPictureHalfHeight - object().size().y / 2, 0.f);
    // With floor at -200 and bottom at -500 the object needs 330; a view 1920 high leaves a slack
    // of 300, so the lift is 300.
    Lift(std::clamp(floor + kClearance - bottom, 0.f, slack));
}

void Menu_RoomsManager::Lift(float by) {
    // Stored even without a room, since ChangeRoom applies it to the next one.
    lift_ = by;
    if (!curRoom) return;
    TweenDataFloat lift = kLiftTD;
    lift.endValue() = by;
    Tweens::Kill(&curRoom->object());
    TweenUtils::DOAnchorPosY(curRoom->object(), lift);
}

bool Menu_RoomsManager::IsShowingCurrentRoom() const {
    return curRoom && curRoom->roomId == CurrentRoom::progress().curRoomId();
}

void Menu_RoomsManager::OfferRetry() {
    Services::popupManager->ShowNoInternetPopup(Bind(this, &Menu_RoomsManager::Retry), {}, true);
}

Task<> Menu_RoomsManager::ShowRoom() {
    CurrentRoom::DropUnknownObjects();
    const bool isShown = co_await ChangeRoom(Bind(decorationPanel, &Menu_DecorationPanel::Init));
    // Not offered if this component was switched off during the load.
    if (!isShown && activeAndEnabled()) OfferRetry();
}

Task<> Menu_RoomsManager::Retry() {
    const LoadingIcon loading(fadeTD.dur + 0.5f);
    co_await ShowRoom();
}

Ref<Menu_RoomsManager> BuildRoomsManager(Object& parent) {
    Object& root = parent.AddChild("Rooms", Fill());
    root.Add<RectClip>();
    const auto rooms = root.Add<Menu_RoomsManager>();
    rooms->fadeTD = {0, 0.7f, Ease::InOutSine};
    return rooms;
}

}  // namespace kio
