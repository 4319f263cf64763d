/*
 * Maps each prebooster to its sprite, its text keys and the names of its analytics events, so that
 * the slot and both popups draw on one table.
 */
#pragma once

#include "data/rewards/boosters.h"

namespace kio {

/// How one prebooster is shown and reported.
struct PreboosterKind {
    const char* sprite;
    const char* titleKey;
    const char* infoKey;
    const char* packEvent;
    const char* bulkEvent;
    const char* rewardedEvent;
};

constexpr PreboosterKind KindOf(Prebooster prebooster) {
    // Rows are found by the enum's numeric value, so they must keep the enum's order, starting
    // from 0. A new enumerator needs its row here, or the index runs past the end.
    constexpr PreboosterKind kKinds[] = {
        {"rewards/plusOne", "prebooster_plus_one_title", "prebooster_plus_one_info", "c_KioDeck_Get_1",
         "c_KioDeck_Get_10", "c_Rewarded_KioDeck"},
        {"rewards/yinYang", "prebooster_yin_yang_title", "prebooster_yin_yang_info", "c_KioTouch_Get_1",
         "c_KioTouch_Get_10", "c_Rewarded_KioTouch"},
        {"rewards/tornado", "prebooster_tornado_title", "prebooster_tornado_info", "c_KioWind_Get_1",
         "c_KioWind_Get_10", "c_Rewarded_KioWind"},
    };
    return kKinds[static_cast<int>(prebooster)];
}

}  // namespace kio
