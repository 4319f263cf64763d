#pragma once

#include "data/user/timers/timed_event_data.h"

namespace kio {

class JsonFields;

/// The chain of gifts paid with ads. It starts over with each period.
struct UserEndlessGiftProgress {
    UserEndlessGiftProgress();

    int curIndex = 0;
    int adsWatchedForCurIndex = 0;
    bool guided = false;
    TimedEventData eventData;

    void Fields(JsonFields& f);
};

/// The chain of paid and free steps. It starts over with each period.
struct UserEndlessSaleProgress {
    UserEndlessSaleProgress();

    int curIndex = 0;
    bool guided = false;
    TimedEventData eventData;

    void Fields(JsonFields& f);
};

}  // namespace kio
