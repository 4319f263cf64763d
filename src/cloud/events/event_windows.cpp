/*
 * Works out how long event windows stay open, with zero meaning shut. The two tile windows read
 * the duration kept in the current user's event data, while the weekday windows are computed from
 * the server's time and count as shut when that is unknown.
 */
#include "cloud/events/event_windows.h"

#include "core/utils/dates.h"
#include "data/user/timers/server_time.h"
#include "data/user/user.h"

namespace kio::inline Pellucor::inline Cloud {

TimeSpan EventWindows::GoldenTileTimeLeft() { return User::cur().goldenTileV2Progress.eventData.DurationLeft(); }

TimeSpan EventWindows::PearlTileTimeLeft() { return User::cur().pearlTileProgress.eventData.DurationLeft(); }

TimeSpan EventWindows::TimeLeftOfDays(DayOfWeek first, int days) {
    const auto now = ServerNow();
    if (!now) return TimeSpan::Zero();
    const DateTime today = now->date();
    // Adding 7 keeps the remainder from going negative across the week's wrap. With first at 5 and
    // today at 0 it gives 2, so a window of 3 days ends at the next midnight.
    const int sinceFirst = (static_cast<int>(today.dayOfWeek()) - static_cast<int>(first) + 7) % 7;
    const DateTime end = today.AddDays(days - sinceFirst);
    return sinceFirst < days ? end - *now : TimeSpan::Zero();
}

bool EventWindows::IsBetween(DayOfWeek first, DayOfWeek last) {
    const auto now = ServerNow();
    return now && Utils::IsInDateRange(*now, first, last);
}

}  // namespace kio::inline Pellucor::inline Cloud
