/*
 * Finds how much of a weekly window is left by the server's clock, and clears the owner's progress
 * at the first look into a new one. `DurationLeft` and `GetEndDate` read the time once and pass it
 * to `DurationLeftAt`, where the reset happens, so merely asking can change state.
 */
#include "data/user/timers/dated_event_data.h"

#include <utility>

#include "core/utils/dates.h"
#include "data/user/timers/server_time.h"
#include "platform/json/json_fields.h"

namespace kio {

DatedEventData::DatedEventData(DayOfWeek startDay, DayOfWeek endDay, std::function<bool()> isActive, Action resetData)
    : startDay(startDay), endDay(endDay), isActiveGetter_(std::move(isActive)), dataResetter_(std::move(resetData)) {}

TimeSpan DatedEventData::DurationLeft() {
    const auto now = ServerNow();
    return now ? DurationLeftAt(*now) : TimeSpan::Zero();
}

std::optional<DateTime> DatedEventData::GetEndDate() {
    const auto now = ServerNow();
    if (!now) return std::nullopt;
    const TimeSpan left = DurationLeftAt(*now);
    return left > TimeSpan::Zero() ? *now + left : DateTime::Min();
}

TimeSpan DatedEventData::DurationLeftAt(DateTime now) {
    if (!isActiveGetter_()) return TimeSpan::Zero();
    const auto window = Utils::GetDatesNowIsBetween(now, startDay, endDay);
    if (now < window.start || now > window.end) return TimeSpan::Zero();

    if (window.start > lastEndDate) {
        dataResetter_();
        // Moved before `OnReset` is raised, so a listener that asks for the time left finds the
        // new window and causes no second reset.
        lastEndDate = window.end;
        OnReset();
    }
    return lastEndDate - now;
}

void DatedEventData::Fields(JsonFields& f) { f("lastEndDate", lastEndDate); }

}  // namespace kio
