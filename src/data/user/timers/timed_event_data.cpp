/*
 * Works out from one saved start time whether an offer is running, cooling down or due again, and
 * starts the next period when someone looks.
 */
#include "data/user/timers/timed_event_data.h"

#include <utility>

#include "platform/json/json_fields.h"
#include "platform/time/clock.h"

namespace kio {

TimedEventData::TimedEventData(Terms terms) : terms_(std::move(terms)) {}

TimeSpan TimedEventData::SaleDurationLeft() {
    if (!terms_.SaleConditionGetter()) return TimeSpan::Zero();

    const DateTime now = Clock::Now();
    const int hours = terms_.SaleDurationGetter();
    const TimeSpan left = lastSaleStart.AddHours(hours) - now;
    if (left > TimeSpan::Zero()) return left;
    // With 24 hours on and 48 off, `left` is -6 hours at 30 hours after the start and the offer
    // rests; past 72 hours it restarts.
    if (left >= -TimeSpan::FromHours(terms_.SaleCooldownDurationGetter())) return TimeSpan::Zero();

    // Set before the restart action, so an action that looks at this event finds it already
    // running.
    lastSaleStart = now;
    if (terms_.SaleRestartAction) terms_.SaleRestartAction();
    return TimeSpan::FromHours(hours);
}

std::optional<DateTime> TimedEventData::GetNextStartTime() const {
    if (!terms_.SaleConditionGetter()) return std::nullopt;
    return lastSaleStart.AddHours(terms_.SaleDurationGetter()).AddHours(terms_.SaleCooldownDurationGetter());
}

void TimedEventData::Fields(JsonFields& f) { f("lastSaleStart", lastSaleStart); }

}  // namespace kio
