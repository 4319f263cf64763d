// The catalogue's tables, each in a file of its own.
#pragma once

#include "app/catalogue/catalogue.h"

namespace kio {

// Each function returns its table by value, so a caller may join or change the result without
// touching another's copy.
std::vector<CatalogueEntry> StartUpEntries();
std::vector<CatalogueEntry> FlowEntries();
std::vector<CatalogueEntry> BoardEntries();
std::vector<CatalogueEntry> SpecialTileEntries();
std::vector<CatalogueEntry> ModeEntries();
std::vector<CatalogueEntry> HomeEntries();
// One letter apart from EventEntries further down. They are two separate tables, and since both
// have the same type, the compiler won't notice if one is called for the other.
std::vector<CatalogueEntry> EventsEntries();
std::vector<CatalogueEntry> PassEntries();
std::vector<CatalogueEntry> PopupEntries();
std::vector<CatalogueEntry> RewardEntries();
std::vector<CatalogueEntry> RoomEntries();
std::vector<CatalogueEntry> CollectionEntries();
std::vector<CatalogueEntry> ShopEntries();
std::vector<CatalogueEntry> EventEntries();
std::vector<CatalogueEntry> ServiceEntries();
std::vector<CatalogueEntry> SettingsEntries();
std::vector<CatalogueEntry> TeamEntries();
std::vector<CatalogueEntry> ChatEntries();
std::vector<CatalogueEntry> SocialEntries();
std::vector<CatalogueEntry> WidgetEntries();
std::vector<CatalogueEntry> TestSceneEntries();

}  // namespace kio
