#include "app/catalogue/tables.h"
#include "app/scenes/scenes.h"
#include "data/user/user.h"
#include "engine/engine.h"
#include "home/menu/menu_service_locator.h"
#include "home/rooms/current_room.h"
#include "home/tabs/tab_controller.h"
#include "ui/widgets/tabs.h"

namespace kio {
namespace {

using Tab = TabController::Tab;

/// A player some way along: three rooms finished, a few backgrounds and faces won.
void GiveSampleCollection(bool withRooms) {
    User& user = User::cur();
    user.SetLevel(64);
    user.lastUnlockedBg = 6;
    user.SetSelectedBg(2);
    user.lastUnlockedTile = 21;
    UserDecorationDataV2& rooms = CurrentRoom::progress() = {};
    if (!withRooms) return;
    for (const int room : {8, 6, 3}) {
        for (int object = 0; object < 12; ++object) rooms.completedRoomPlacedItems[room][object] = (object + room) % 3;
    }
}

/// The home scene anew, on the collection tab at that section.
Task<> ShowCollection(bool withRooms, int section) {
    GiveSampleCollection(withRooms);
    for (const Ref<Object>& object : SceneRoot().children()) object->DestroyNow();
    Instantiate(BuildHomeScene, SceneRoot());
    const Ref<TabController> tabs = MenuServiceLocator::tabController();
    co_await WaitFrames(tabs);
    tabs->DataOf(Tab::collection).panel->GetInChildren<Tabs>()->SetTab(section);
    tabs->ChangeTab(Tab::collection);
}

}  // namespace

std::vector<CatalogueEntry> CollectionEntries() {
    return {
        {"CollectionAlbum", [] { ShowCollection(true, 0); }},
        {"CollectionEmptyAlbum", [] { ShowCollection(false, 0); }},
        {"CollectionBackgrounds", [] { ShowCollection(true, 1); }},
        {"CollectionTiles", [] { ShowCollection(true, 2); }},
    };
}

}  // namespace kio
