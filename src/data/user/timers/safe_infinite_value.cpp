/*
 * Runs one unlimited period that counts itself down at each timer tick and tells listeners when
 * time is added or runs out.
 */
#include "data/user/timers/safe_infinite_value.h"

#include <algorithm>

#include "core/time/timer_manager.h"
#include "data/user/timers/unlimited_period.h"
#include "platform/json/json_fields.h"

namespace kio {

SafeInfiniteValue::SafeInfiniteValue() : infiniteUntil(UnlimitedPeriod::IdleEnd()) { SetCounting(true); }

void SafeInfiniteValue::AddDuration(int seconds) {
    UnlimitedPeriod::Extend(infiniteUntil, lastValue, seconds);
    OnChange();
}

TimeSpan SafeInfiniteValue::GetDurationLeft() {
    // Once the count has ended the period stays over, even if the clock is put back: `TimeLeft`
    // would otherwise raise the counter again.
    if (lastValue == 0) return TimeSpan::Zero();
    return std::max(UnlimitedPeriod::TimeLeft(infiniteUntil, lastValue), TimeSpan::Zero());
}

void SafeInfiniteValue::SetCounting(bool counting) {
    // Removing first keeps a repeated call from counting down twice a second.
    TimerManager::OneSecondStatic.RemoveAll(this);
    if (counting) TimerManager::OneSecondStatic.Add(this, &SafeInfiniteValue::CountDown);
}

void SafeInfiniteValue::CountDown() {
    if (UnlimitedPeriod::CountDown(infiniteUntil, lastValue)) OnChange();
}

void SafeInfiniteValue::Fields(JsonFields& f) {
    f("infiniteUntil", infiniteUntil);
    f("lastValue", lastValue);
}

}  // namespace kio
