/*
 * Keeps two adjustable clocks, the date and the time since start, in one state object made at
 * first use. Each is a shift laid over a system clock, or a fixed reading once stopped. The date
 * is held as time since the Unix epoch in UTC, and local time is worked out from it on request.
 */
#include "platform/time/clock.h"

#include <algorithm>
#include <ctime>

namespace kio {
namespace {

TimeSpan ReadSystem(clockid_t id) {
    timespec time{};
    clock_gettime(id, &time);
    return TimeSpan::FromTicks(time.tv_sec * TimeSpan::kTicksPerSecond + time.tv_nsec / 100);
}

/// A system clock that can be shifted and stopped.
class Dial {
public:
    explicit Dial(clockid_t id) : id_(id) {}

    TimeSpan Read() const { return stopped_ ? shift_ : ReadSystem(id_) + shift_; }
    void Set(TimeSpan reading) { shift_ = stopped_ ? reading : reading - ReadSystem(id_); }
    void Advance(TimeSpan span) { shift_ += span; }
    void Stop() {
        // Must come before the flag is set: Read still adds the system clock here, and afterwards
        // shift_ alone is the reading.
        shift_ = Read();
        stopped_ = true;
    }

private:
    clockid_t id_;
    TimeSpan shift_;
    bool stopped_ = false;
};

struct Clocks {
    Clocks() { sinceStart.Set({}); }

    Dial sinceEpoch{CLOCK_REALTIME};
    Dial sinceStart{CLOCK_BOOTTIME};  // Unlike CLOCK_MONOTONIC, it runs on while the device sleeps.
    std::optional<TimeSpan> utcOffset;
};

Clocks& State() {
    static Clocks clocks;
    return clocks;
}

}  // namespace

DateTime Clock::Now() { return UtcNow().ToLocal(); }

DateTime Clock::UtcNow() { return DateTime::UnixEpoch() + State().sinceEpoch.Read(); }

DateTime Clock::Today() { return Now().date(); }

double Clock::Monotonic() { return State().sinceStart.Read().totalSeconds(); }

TimeSpan Clock::UtcOffsetAt(DateTime utc) {
    if (State().utcOffset) return *State().utcOffset;
    const std::time_t seconds = (utc - DateTime::UnixEpoch()).ticks() / TimeSpan::kTicksPerSecond;
    std::tm local{};
    localtime_r(&seconds, &local);
    // An offset of 19,800 seconds becomes 330 minutes, which the span reads back as 5:30.
    return {0, static_cast<int>(local.tm_gmtoff / 60), 0};
}

void Clock::SetNow(DateTime now) { State().sinceEpoch.Set(now.ToUtc() - DateTime::UnixEpoch()); }

void Clock::UseVirtual(DateTime now) {
    State().sinceEpoch.Stop();
    State().sinceStart.Stop();
    SetNow(now);
}

void Clock::Advance(TimeSpan span) {
    State().sinceEpoch.Advance(span);
    // A negative span turns the date back but leaves this clock where it is.
    State().sinceStart.Advance(std::max(span, TimeSpan()));
}

void Clock::SetUtcOffset(std::optional<TimeSpan> offset) { State().utcOffset = offset; }

}  // namespace kio
