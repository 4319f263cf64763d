// Event points won since the home screen was last seen, which fly into the event's button on the next visit.
#pragma once

namespace kio {

/// The golden tiles' own count is used up only by the golden-tile bar, which leaves it once every tier is paid: the
/// flight into the tournament's button counts apart, so that it shows each tile once.
struct HomeButtonRewardCalculator_Tournaments {
    static inline int goldenTilesToAdd = 0;
};

struct HomeButtonRewardCalculator_BadgeRun {
    static inline int badgeToAdd = 0;
};

struct HomeButtonRewardCalculator_TeamFestivals {
    static inline int blossomsToAdd = 0;
};

struct HomeButtonRewardCalculator_DojoCup {
    static inline int beltsToAdd = 0;
};

}  // namespace kio
