// What every icon of a reward has in common.
#pragma once

#include <string>

#include "core/utils/texts.h"
#include "data/rewards/reward_kinds.h"
#include "platform/text/enum_names.h"

namespace kio {

inline std::string RewardSprite(RewardType type) { return std::string("rewards/").append(EnumName(type)); }

/// "25", or for minutes their largest unit: "2h".
inline std::string RewardAmountText(int value, bool isValueTime) {
    return isValueTime ? Utils::ToStringGame(TimeSpan::FromMinutes(value), 1) : std::to_string(value);
}

}  // namespace kio
