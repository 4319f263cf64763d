#pragma once

#include "data/user/timers/unlimited_period.h"

namespace kio {

class JsonFields;

struct UserInfiniteLifeData {
    /// The end of unlimited life, on the device's clock. Saves know it by this name.
    DateTime infiniteBoostersUntil = UnlimitedPeriod::IdleEnd();
    int infinityLifeLastValue = 0;

    /// Zero or negative when no period runs.
    TimeSpan GetInfiniteLifeDuration();
    bool HasInfiniteLife() { return GetInfiniteLifeDuration() > TimeSpan::Zero(); }
    void AddInfiniteLifeDuration(int seconds);
    void DecreaseInfiniteLifeDurationsOneSecond();

    void Fields(JsonFields& f);
};

}  // namespace kio
