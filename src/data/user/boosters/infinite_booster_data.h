#pragma once

#include <map>

#include "data/rewards/boosters.h"
#include "engine/base/event.h"
#include "platform/time/date_time.h"

namespace kio {

class JsonFields;

struct UserInfiniteBoosterData {
    UserInfiniteBoosterData();

    std::map<Booster, DateTime> infiniteBoostersUntil;
    std::map<Booster, int> infiniteBoostersLastValues;
    /// Raised when time is added, and once in a second in which any countdown ends.
    Event<> OnInfiniteBoostersChanged;

    /// Zero or negative when no period runs.
    TimeSpan GetInfiniteBoosterDuration(Booster booster);
    bool HasInfiniteBooster(Booster booster) { return GetInfiniteBoosterDuration(booster) > TimeSpan::Zero(); }
    bool HasAnyInfiniteBoosters();
    void AddInfiniteBoosterDuration(Booster booster, int seconds);
    void DecreaseInfiniteBoosterDurationsOneSecond();

    void Fields(JsonFields& f);
};

}  // namespace kio
