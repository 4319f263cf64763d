#pragma once

#include "data/user/timers/dated_event_data.h"

namespace kio {

namespace Rules {
struct TileCollectionRules;
}

/// A weekly window in which collected tiles fill a bar, tier by tier. Each new window starts from nothing.
class TileCollectionProgress {
public:
    /// Tiles on the bar toward the tier `index`.
    int value = 0;
    int index = 0;
    /// Tiles collected, but not yet on the bar.
    int tilesToAdd = 0;
    DatedEventData eventData;

    bool HasRewardsToGive() const;

protected:
    using RulesGetter = const Rules::TileCollectionRules& (*)();

    TileCollectionProgress(DayOfWeek startDay, DayOfWeek endDay, RulesGetter rules);
    void Fields(JsonFields& f, const char* tilesToAddName);

private:
    RulesGetter rules_;
};

/// Friday to Sunday.
struct UserPearlTileProgress : TileCollectionProgress {
    UserPearlTileProgress();

    int& pearlsToAdd = tilesToAdd;

    void Fields(JsonFields& f);
};

/// Monday to Thursday.
struct UserGoldenTileV2Progress : TileCollectionProgress {
    UserGoldenTileV2Progress();

    int& goldenTilesToAdd = tilesToAdd;

    void Fields(JsonFields& f);
};

}  // namespace kio
