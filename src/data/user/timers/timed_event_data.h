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
    /// Asked at every look, so that changed rules apply to the running period.
    struct Terms {
        /// Hours.
        std::function<int()> SaleDurationGetter;
        std::function<int()> SaleCooldownDurationGetter;
        /// Whether the offer may run at all.
        std::function<bool()> SaleConditionGetter;
        /// Optional; run when a period starts.
        Action SaleRestartAction = {};
    };

    explicit TimedEventData(Terms terms);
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
    Terms terms_;
};

}  // namespace kio
