/*
 * Sorts reward kinds, at compile time if need be, into those whose value is a duration, those that
 * are chests, and the rest.
 */
#pragma once

#include "data/rewards/reward.h"

namespace kio {

// A kind that is not listed counts as an amount, so a new timed kind has to be added here by hand.
constexpr bool CountsMinutes(RewardType type) {
    using enum RewardType;
    return type == infLife || type == infDiscard || type == infUndo || type == infShuffle || type == infPlusOne ||
           type == infTornado || type == infYinYang || type == doubleRewards;
}

constexpr bool IsChest(RewardType type) { return type == RewardType::levelChest || type == RewardType::kioChest; }

}  // namespace kio
