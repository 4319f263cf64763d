#pragma once

#include "engine/base/event.h"
#include "platform/time/date_time.h"

namespace kio {

class JsonFields;

/// A period on the device's clock during which something is unlimited. It counts itself down once a second.
class SafeInfiniteValue : public Tracked {
public:
    SafeInfiniteValue();
    SafeInfiniteValue(const SafeInfiniteValue&) = delete;
    SafeInfiniteValue& operator=(const SafeInfiniteValue&) = delete;

    DateTime infiniteUntil;
    /// The seconds left.
    int lastValue = 0;
    /// Raised when time is added and when the countdown ends.
    Event<> OnChange;

    void AddDuration(int seconds);
    void AddDuration(TimeSpan span) { AddDuration(span.wholeSeconds()); }
    /// Zero when no period runs.
    TimeSpan GetDurationLeft();
    bool IsActive() { return GetDurationLeft() > TimeSpan::Zero(); }

    /// Off for the values of a record that was replaced.
    void SetCounting(bool counting);

    void Fields(JsonFields& f);

private:
    void CountDown();
};

}  // namespace kio
