#pragma once

#include <map>

#include "data/rewards/boosters.h"

namespace kio::LevelSelection {

/// The preboosters paid for. The popup writes all three, and the next level that allows them reads and clears them.
inline std::map<Prebooster, bool> selectedPreboosters{
    {Prebooster::plusOne, false}, {Prebooster::yinYang, false}, {Prebooster::tornado, false}};
/// Which of those came out of the player's stock rather than an unlimited time, to give back if the level cannot be
/// read. Written and taken with them.
inline std::map<Prebooster, bool> paidPreboosters{
    {Prebooster::plusOne, false}, {Prebooster::yinYang, false}, {Prebooster::tornado, false}};

}  // namespace kio::LevelSelection
