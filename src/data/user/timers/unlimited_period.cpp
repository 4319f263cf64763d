#include "data/user/timers/unlimited_period.h"

#include <algorithm>

#include "engine/math/saturate.h"
#include "platform/time/clock.h"

namespace kio {

DateTime UnlimitedPeriod::IdleEnd() { return Clock::Today().AddDays(-1); }

void UnlimitedPeriod::Extend(DateTime& end, int& counter, int seconds) {
    counter = SaturatingAdd(counter, seconds);
    end = std::max(end, Clock::Now()).AddSeconds(seconds);
}

TimeSpan UnlimitedPeriod::TimeLeft(DateTime end, int& counter) {
    const TimeSpan left = end - Clock::Now();
    counter = std::max(left.wholeSeconds(), 0);
    return left;
}

}  // namespace kio
