#pragma once

#include <functional>
#include <optional>

#include "engine/base/event.h"
#include "platform/time/date_time.h"

namespace kio {

class JsonFields;

/// A weekly window on the server's clock, from the start of one weekday to the end of another.
class DatedEventData {
public:
    /// `resetData` clears the owner's progress, at the first look into each new window.
    DatedEventData(DayOfWeek startDay, DayOfWeek endDay, std::function<bool()> isActive, Action resetData);
    DatedEventData(const DatedEventData&) = delete;
    DatedEventData& operator=(const DatedEventData&) = delete;

    const DayOfWeek startDay;
    const DayOfWeek endDay;
    /// The end of the window that the progress belongs to.
    DateTime lastEndDate;
    /// Raised by the screens that see the window end.
    Event<> OnEventEnded;
    /// Raised once the owner's progress has been cleared for a new window, so that what shows it can follow.
    Event<> OnReset;

    /// Zero outside the window, while the feature is off, and without server time.
    TimeSpan DurationLeft();
    bool isActive() { return DurationLeft() > TimeSpan::Zero(); }
    /// None without server time; the minimum date while no window runs.
    std::optional<DateTime> GetEndDate();

    void Fields(JsonFields& f);

private:
    TimeSpan DurationLeftAt(DateTime now);

    std::function<bool()> isActiveGetter_;
    Action dataResetter_;
};

}  // namespace kio
