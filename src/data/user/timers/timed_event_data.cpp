#include "data/user/timers/timed_event_data.h"

#include <utility>

#include "platform/json/json_fields.h"
#include "platform/time/clock.h"

namespace kio {

TimedEventData::TimedEventData(std::function<Terms()> terms, Action onRestart)
    : terms_(std::move(terms)), saleRestartAction_(std::move(onRestart)) {}

TimeSpan TimedEventData::SaleDurationLeft() {
    const Terms terms = terms_();
    if (!terms.condition) return TimeSpan::Zero();

    const DateTime now = Clock::Now();
    const TimeSpan left = lastSaleStart.AddHours(terms.durationHours) - now;
    if (left > TimeSpan::Zero()) return left;
    if (left >= -TimeSpan::FromHours(terms.cooldownHours)) return TimeSpan::Zero();

    lastSaleStart = now;
    if (saleRestartAction_) saleRestartAction_();
    return TimeSpan::FromHours(terms.durationHours);
}

std::optional<DateTime> TimedEventData::GetNextStartTime() const {
    const Terms terms = terms_();
    if (!terms.condition) return std::nullopt;
    return lastSaleStart.AddHours(terms.durationHours).AddHours(terms.cooldownHours);
}

void TimedEventData::Fields(JsonFields& f) { f("lastSaleStart", lastSaleStart); }

}  // namespace kio
