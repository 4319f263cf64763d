/*
 * Shows the decoration screens for a chosen room at a chosen stage of progress, and one finished
 * room picture. ShowRoom rewrites the player's decoration progress and rebuilds the room; Decorate
 * waits for that before it opens the tab.
 */
#include "app/catalogue/tables.h"
#include "data/rules/decoration_rules.h"
#include "data/user/user.h"
#include "engine/engine.h"
#include "home/rooms/current_room.h"
#include "home/rooms/decoration_button.h"
#include "home/rooms/panel/decoration_panel.h"
#include "home/rooms/tab_decorate.h"
#include "home/rooms/view/room_layout.h"
#include "home/rooms/view/room_picture.h"
#include "home/rooms/view/rooms_manager.h"

namespace kio {
namespace {

Ref<Menu_DecorationPanel> Panel() { return SceneRoot().GetInChildren<Menu_DecorationPanel>(); }

/// Takes the player to that room, with the first `share` of its objects placed in alternating colours.
Task<> ShowRoom(int roomId, float share) {
    // Wipes the stored progress first, then keeps a reference to it, so the writes below change
    // the real data.
    UserDecorationDataV2& progress = CurrentRoom::progress() = {};
    // Rooms ahead of this one in the order count as completed. An id that isn't in the order would
    // complete them all.
    for (const int earlier : Rules::decorationRules->roomOrder) {
        if (earlier == roomId) break;
        progress.completedRoomPlacedItems[earlier] = {};
    }
    // The cast rounds down: half of 7 objects places 3.
    const int count = static_cast<int>(share * static_cast<float>(CurrentRoom::objectCount()));
    for (int object = 0; object < count; ++object) progress.placedItems[object] = object % kRoomColors;
    Panel()->decorationButton->SetVisuals();
    co_await Panel()->rooms->ChangeRoom(Bind(Panel(), &Menu_DecorationPanel::Init));
}

Task<> Decorate(int roomId, float share) {
    co_await ShowRoom(roomId, share);
    Panel()->decorateTab->Open();
}

void ShowPicture() {
    Instantiate(BuildRoomCollectionItem, *Panel()->fxParent)->Init(8, 0, {{0, 0}, {1, 0}, {2, 1}, {4, 2}});
}

}  // namespace

std::vector<CatalogueEntry> RoomEntries() {
    return {
        {"DecorationColorSelection", [] { Decorate(8, 0); }},
        {"DecorationObjectSelection", [] { Decorate(6, 0.5f); }},
        {"DecorationDone", [] { Decorate(3, 1); }},
        {"RoomPicture", ShowPicture},
    };
}

}  // namespace kio
