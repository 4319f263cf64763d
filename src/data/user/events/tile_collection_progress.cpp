/*
 * Runs the shared logic of two weekly tile collections, which differ in their days, rules and
 * saved names. The base class hands its event data a condition for being open and a callback that
 * clears the counters.
 */
#include "data/user/events/tile_collection_progress.h"

#include "core/utils/collections.h"
#include "data/rules/collection_rules.h"
#include "data/user/saved_index.h"
#include "data/user/user.h"
#include "engine/math/saturate.h"

namespace kio {

// The reset callback holds `this`, so the object must stay where it was built. Rules are fetched
// through the getter at each check, not stored.
TileCollectionProgress::TileCollectionProgress(DayOfWeek startDay, DayOfWeek endDay, RulesGetter rules)
    : eventData(
          startDay, endDay, [rules] { return rules().enabled && User::cur().level() > rules().unlockAfterLevel; },
          [this] { value = index = tilesToAdd = 0; }),
      rules_(rules) {}

bool TileCollectionProgress::HasRewardsToGive() const {
    const auto& targets = rules_().targets;
    // The index is tested first, as it passes the last tier once all are done. Pending tiles
    // count: 8 on the bar and 5 to add meet a target of 12.
    return index < Utils::Count(targets) && SaturatingAdd(value, tilesToAdd) >= targets.at(index);
}

void TileCollectionProgress::Fields(JsonFields& f, const char* tilesToAddName) {
    f("value", value);
    SavedIndex(f, "index", index);
    f(tilesToAddName, tilesToAdd);
    f("eventData", eventData);
}

UserPearlTileProgress::UserPearlTileProgress()
    : TileCollectionProgress(DayOfWeek::Friday, DayOfWeek::Sunday,
                             []() -> const auto& { return *Rules::pearlTileRules; }) {}

void UserPearlTileProgress::Fields(JsonFields& f) { TileCollectionProgress::Fields(f, "pearlsToAdd"); }

UserGoldenTileV2Progress::UserGoldenTileV2Progress()
    : TileCollectionProgress(DayOfWeek::Monday, DayOfWeek::Thursday,
                             []() -> const auto& { return *Rules::goldenTileRulesV2; }) {}

void UserGoldenTileV2Progress::Fields(JsonFields& f) { TileCollectionProgress::Fields(f, "goldenTilesToAdd"); }

}  // namespace kio
