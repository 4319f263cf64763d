/*
 * Converts between epoch numbers and local dates, and finds weekly windows and coming times by
 * weekday. Conversions to a date all pass through `FromEpoch` and those back through `SinceEpoch`,
 * so `timeOffset` is added in one place and taken off in one. The weekday functions count whole
 * days from a midnight with `DaysBetween`.
 */
#include "core/utils/dates.h"

#include "platform/time/clock.h"

namespace kio {
namespace {

/// From 0 to 6.
int DaysBetween(DayOfWeek from, DayOfWeek to) {
    // Each remainder can be as low as -6, so the 14 keeps the sum positive: Friday to Monday is (1
    // - 5 + 14) % 7 = 3.
    return (static_cast<int>(to) % 7 - static_cast<int>(from) % 7 + 14) % 7;
}

DateTime OnOrAfter(DateTime date, DayOfWeek day) { return date.AddDays(DaysBetween(date.dayOfWeek(), day)); }

DateTime FromEpoch(TimeSpan elapsed) { return (DateTime::UnixEpoch() + elapsed).ToLocal() + Utils::timeOffset; }

TimeSpan SinceEpoch(DateTime date) { return date.ToUtc() - Utils::timeOffset - DateTime::UnixEpoch(); }

}  // namespace

DateTime Utils::UnixTimeToDateTimeSeconds(int seconds) { return FromEpoch(TimeSpan::FromSeconds(seconds)); }

DateTime Utils::UnixTimeToDateTimeDays(int days) { return FromEpoch(TimeSpan::FromDays(days)); }

DateTime Utils::UnixTimeToDateTimeMilliseconds(std::int64_t milliseconds) {
    return FromEpoch(TimeSpan::FromMilliseconds(static_cast<double>(milliseconds)));
}

int Utils::DateTimeToUnixTimeSeconds(DateTime date) { return SinceEpoch(date).wholeSeconds(); }

std::int64_t Utils::DateTimeToUnixTimeMilliSeconds(DateTime date) {
    return SinceEpoch(date).ticks() / TimeSpan::kTicksPerMillisecond;
}

Utils::DateRange Utils::GetDatesNowIsBetween(DateTime now, DayOfWeek startDay, DayOfWeek endDay) {
    const DateTime end = OnOrAfter(now.date(), endDay).AddDays(1);
    // Counted back from the midnight after `endDay`: for Friday to Sunday, `end` is a Monday and
    // `start` lies 3 days earlier.
    return {end.AddDays(-DaysBetween(startDay, end.dayOfWeek())), end};
}

bool Utils::IsInDateRange(DateTime date, DayOfWeek startDate, DayOfWeek endDate) {
    const auto [start, end] = GetDatesNowIsBetween(date, startDate, endDate);
    return start < date && date < end;
}

DateTime Utils::GetNextDate(DayOfWeek dayOfWeek, int hour, int minute) {
    const DateTime now = Clock::Now();
    // Once the time has gone by, the search starts tomorrow: on a Tuesday at 10:30, asking for
    // Tuesday 9:00 gives 540 < 630, and so the Tuesday a week later.
    const bool passed = hour * 60 + minute < now.hour() * 60 + now.minute();
    return OnOrAfter(now.date().AddDays(passed ? 1 : 0), dayOfWeek).AddHours(hour).AddMinutes(minute);
}

}  // namespace kio
