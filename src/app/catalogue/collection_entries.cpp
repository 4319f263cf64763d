/*
 * Shows the collection tab at a chosen section, for a player with sample unlocks and either three
 * finished rooms or none. The progress is written before home is built; opening then only picks
 * the section and changes the tab.
 */
#include "app/catalogue/tables.h"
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
    // This empties the stored progress in place through a reference. Without it, an entry without
    // rooms would still show those of an earlier one.
    UserDecorationDataV2& rooms = CurrentRoom::progress() = {};
    if (!withRooms) return;
    for (const int room : {8, 6, 3}) {
        // Spreads the choices 0 to 2 over the twelve objects: room 8 begins 2, 0, 1.
        for (int object = 0; object < 12; ++object) rooms.completedRoomPlacedItems[room][object] = (object + room) % 3;
    }
}

/// The collection tab at that section.
void ShowCollection(int section) {
    const Ref<TabController> tabs = MenuServiceLocator::tabController();
    // The section is set before the tab changes, so the tab comes up on it.
    tabs->DataOf(Tab::collection).panel->GetInChildren<Tabs>()->SetTab(section);
    tabs->ChangeTab(Tab::collection);
}

CatalogueEntry CollectionEntry(std::string name, bool withRooms, int section) {
    return {.name = std::move(name),
            .open = [section] { ShowCollection(section); },
            .prepare = [withRooms] { GiveSampleCollection(withRooms); }};
}

}  // namespace

std::vector<CatalogueEntry> CollectionEntries() {
    return {
        CollectionEntry("CollectionAlbum", true, 0),         CollectionEntry("CollectionEmptyAlbum", false, 0),
        CollectionEntry("CollectionBackgrounds", true, 1),   CollectionEntry("CollectionTiles", true, 2),
        CollectionEntry("CollectionEmptyFlowers", false, 3),
    };
}

}  // namespace kio
