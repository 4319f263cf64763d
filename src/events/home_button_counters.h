// Event points won since the home screen was last seen, which fly into the event's button on the next visit.
#pragma once

#include "cloud/events/score_events.h"

namespace kio {

/// The golden tiles' own count is used up only by the golden-tile bar, which leaves it once every tier is paid: the
/// flight into the tournament's button counts apart, so that it shows each tile once.
struct HomeButtonRewardCalculator_Tournaments {
    static inline int goldenTilesToAdd = 0;
};

/// The badge run's, which the win adds to as it does to every score event's.
struct HomeButtonRewardCalculator_BadgeRun {
    static inline int& badgeToAdd = BadgeRun::pointsToShow;
};

struct HomeButtonRewardCalculator_TeamFestivals {
    static inline int blossomsToAdd = 0;
};

struct HomeButtonRewardCalculator_DojoCup {
    static inline int beltsToAdd = 0;
};

}  // namespace kio
