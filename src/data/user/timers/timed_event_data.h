#pragma once

#include <functional>
#include <optional>

#include "engine/base/event.h"
#include "platform/time/date_time.h"

namespace kio {

class JsonFields;

/// A recurring offer on the device's clock: on for some hours, then cooling down. The first look after the cool-down
/// starts the next period.
class TimedEventData {
public:
    struct Terms {
        /// Whether the offer may run at all.
        bool condition = false;
        int durationHours = 0;
        int cooldownHours = 0;
    };

    /// `terms` is asked at every look, so that changed rules apply to the running period.
    explicit TimedEventData(std::function<Terms()> terms, Action onRestart = {});
    TimedEventData(const TimedEventData&) = delete;
    TimedEventData& operator=(const TimedEventData&) = delete;

    DateTime lastSaleStart;
    /// Raised by the screens that see the offer start or end.
    Event<> OnSaleStatusChanged;

    /// Zero while the offer is off.
    TimeSpan SaleDurationLeft();
    bool isSaleOn() { return SaleDurationLeft() > TimeSpan::Zero(); }
    /// The end of the cool-down; none while the condition is false.
    std::optional<DateTime> GetNextStartTime() const;

    void Fields(JsonFields& f);

private:
    std::function<Terms()> terms_;
    Action saleRestartAction_;
};

}  // namespace kio
