// Event points won since the home screen was last seen, which fly into the event's button on the next visit.
#pragma once

namespace kio {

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
