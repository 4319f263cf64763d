#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kio::backend {

/// Milliseconds: a span, or an instant counted from 1970 in UTC.
using Millis = int64_t;

constexpr Millis kSecond = 1000;
constexpr Millis kMinute = 60 * kSecond;
constexpr Millis kHour = 60 * kMinute;
constexpr Millis kDay = 24 * kHour;

/// As in "2026-03-02T09:30:00.000Z".
std::string IsoDate(Millis time);

/// Reads a UTC date from 1970 on. The time of day, its fraction and the "Z" may be left out.
std::optional<Millis> ParseIsoDate(std::string_view text);

/// The last midnight, at or before `time`, that began the weekday (0 is Monday).
Millis StartOfWeekday(Millis time, int weekday);

/// The season pass's number for the month: year * 12 + month.
int SeasonAt(Millis time);

/// The machine's clock, or one that runs on from a chosen instant.
class Clock {
public:
    Millis Now() const;
    void Set(Millis now);
    bool wasSet() const { return offset_.has_value(); }

private:
    std::optional<Millis> offset_;
};

}  // namespace kio::backend
