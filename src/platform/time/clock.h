#pragma once

#include <optional>

#include "platform/time/date_time.h"

/// The device's clocks. They follow the system until a test or the driver sets them. Main thread only.
namespace kio::Clock {

/// The device's date and time, local. The player can change it.
DateTime Now();
DateTime UtcNow();
/// The local midnight that began today.
DateTime Today();
/// Seconds since the first look at this clock. It never goes back, whatever happens to the date.
double Monotonic();
/// How far local time is ahead of UTC at that UTC reading, in whole minutes.
TimeSpan UtcOffsetAt(DateTime utc);

/// Changes the device's date, as its owner might: `Monotonic` takes no notice. A date of no kind is local.
void SetNow(DateTime now);
/// Sets the date and stops both clocks: from here on only `Advance` moves them.
void UseVirtual(DateTime now);
/// Lets time pass on both clocks.
void Advance(TimeSpan span);
/// A fixed time zone, or none for the system's.
void SetUtcOffset(std::optional<TimeSpan> offset);

}  // namespace kio::Clock
