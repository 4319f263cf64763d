/*
 * Converts instants to and from UTC calendar dates and supplies the current time. The conversions
 * use gmtime_r and timegm, so the time zone of the machine plays no part. A Clock follows the
 * system time until Set is called, and from then on adds a fixed offset to the time since boot.
 */
#include "base/clock.h"

#include <fmt/core.h>

#include <cstdlib>
#include <ctime>

namespace kio::backend {
namespace {

std::tm Calendar(Millis time) {
    const std::time_t seconds = time / kSecond;
    std::tm fields{};
    gmtime_r(&seconds, &fields);
    return fields;
}

Millis Read(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return now.tv_sec * kSecond + now.tv_nsec / 1'000'000;
}

}  // namespace

std::string IsoDate(Millis time) {
    const std::tm at = Calendar(time);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z", at.tm_year + 1900, at.tm_mon + 1, at.tm_mday,
                       at.tm_hour, at.tm_min, at.tm_sec, time % kSecond);
}

std::optional<Millis> ParseIsoDate(std::string_view text) {
    constexpr std::string_view kBlank = "0000-00-00T00:00:00.000Z";
    if (text.ends_with('Z')) text.remove_suffix(1);
    // The accepted lengths are a date (10), with minutes (16), with seconds (19) and with
    // milliseconds (23), each counted after the "Z" is removed.
    if (text.size() != 10 && text.size() != 16 && text.size() != 19 && text.size() != 23) return std::nullopt;
    // The blank supplies whatever tail is absent: "2026-03-02T09:30" has 16 characters and gains
    // ":00.000Z".
    const std::string full = std::string(text).append(kBlank.substr(text.size()));

    std::tm fields{};
    if (!strptime(full.c_str(), "%Y-%m-%dT%H:%M:%S", &fields)) return std::nullopt;
    // strptime stops at the seconds, so the three digits after the dot are read separately and
    // added as milliseconds.
    const Millis time = timegm(&fields) * kSecond + std::atoi(full.c_str() + kBlank.find('.') + 1);
    // Writing it back refuses stray characters and days that do not exist.
    if (time < 0 || IsoDate(time) != full) return std::nullopt;
    return time;
}

Millis StartOfWeekday(Millis time, int weekday) {
    // tm_wday counts from Sunday as 0. Adding 6 modulo 7 moves Monday to 0 and Sunday to 6.
    const int today = (Calendar(time).tm_wday + 6) % 7;
    // Adding 7 keeps the difference from going negative. On a Wednesday (2), asking for Friday (4)
    // gives (2 - 4 + 7) % 7 = 5 days back; asking for Wednesday gives 0, today's midnight.
    return (time / kDay - (today - weekday + 7) % 7) * kDay;
}

int SeasonAt(Millis time) {
    const std::tm at = Calendar(time);
    // tm_mon starts at 0, hence the 1. December 2025 gives 24312 and January 2026 gives 24313, so
    // seasons stay consecutive across a new year.
    return (at.tm_year + 1900) * 12 + at.tm_mon + 1;
}

// CLOCK_BOOTTIME keeps counting while the machine sleeps and ignores changes to its wall clock, so
// a chosen time runs on evenly.
Millis Clock::Now() const { return offset_ ? Read(CLOCK_BOOTTIME) + *offset_ : Read(CLOCK_REALTIME); }

void Clock::Set(Millis now) { offset_ = now - Read(CLOCK_BOOTTIME); }

}  // namespace kio::backend
