#pragma once

#include "platform/time/date_time.h"

namespace kio::Utils {

/// What dates are ahead of the epoch numbers that stand for them.
inline TimeSpan timeOffset;

// From the epoch to local dates, and back.
DateTime UnixTimeToDateTimeSeconds(int seconds);
DateTime UnixTimeToDateTimeDays(int days);
DateTime UnixTimeToDateTimeMilliseconds(std::int64_t milliseconds);
int DateTimeToUnixTimeSeconds(DateTime date);
std::int64_t DateTimeToUnixTimeMilliSeconds(DateTime date);

struct DateRange {
    DateTime start;
    DateTime end;
};

// A weekday outside 0 to 6 counts on round the week: 7 is Sunday.

/// The running or next weekly window, from the midnight that begins `startDay` to the one that ends `endDay`.
/// A window of all seven days comes out empty.
DateRange GetDatesNowIsBetween(DateTime now, DayOfWeek startDay, DayOfWeek endDay);
/// Strictly inside that window.
bool IsInDateRange(DateTime date, DayOfWeek startDate, DayOfWeek endDate);
/// The next such time on the device's clock. The present minute still counts.
DateTime GetNextDate(DayOfWeek dayOfWeek, int hour, int minute);

}  // namespace kio::Utils
