#include "data/user/timers/unlimited_period.h"

#include <algorithm>

#include "engine/math/saturate.h"
#include "platform/time/clock.h"

namespace kio {
namespace {

/// How long after its end a running game has announced a period: the next tick, with room for a slow frame.
constexpr TimeSpan kAnnouncedWithin = TimeSpan::FromSeconds(2);

}  // namespace

DateTime UnlimitedPeriod::IdleEnd() { return Clock::Today().AddDays(-1); }

void UnlimitedPeriod::Extend(DateTime& end, int& counter, int seconds) {
    counter = SaturatingAdd(counter, seconds);
    end = std::max(end, Clock::Now()).AddSeconds(seconds);
}

TimeSpan UnlimitedPeriod::TimeLeft(DateTime end, int& counter) {
    const TimeSpan left = end - Clock::Now();
    const bool toBeAnnounced = left > TimeSpan::Zero() || (counter > 0 && left > -kAnnouncedWithin);
    counter = toBeAnnounced ? std::max(left.wholeSeconds(), 1) : 0;
    return left;
}

bool UnlimitedPeriod::CountDown(DateTime end, int& counter) {
    if (counter <= 0 || (counter == 1 && end > Clock::Now())) return false;
    return --counter == 0;
}

}  // namespace kio
