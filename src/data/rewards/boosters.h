#pragma once

#include "data/rewards/reward.h"

namespace kio {

enum class Booster { discard, undo, shuffle };
enum class Prebooster { plusOne, yinYang, tornado };

// The enumerations are numbered differently, so a cast between them is always wrong.

constexpr RewardType RewardTypeOf(Booster booster) {
    constexpr RewardType kTypes[] = {RewardType::discard, RewardType::undo, RewardType::shuffle};
    return kTypes[static_cast<int>(booster)];
}

constexpr RewardType RewardTypeOf(Prebooster prebooster) {
    constexpr RewardType kTypes[] = {RewardType::plusOne, RewardType::yinYang, RewardType::tornado};
    return kTypes[static_cast<int>(prebooster)];
}

}  // namespace kio
