#pragma once

#include <map>

#include "data/rewards/boosters.h"

namespace kio::LevelSelection {

/// The preboosters paid for. The popup writes all three, and the next level that allows them reads and clears them.
inline std::map<Prebooster, bool> selectedPreboosters{
    {Prebooster::plusOne, false}, {Prebooster::yinYang, false}, {Prebooster::tornado, false}};

}  // namespace kio::LevelSelection
