#pragma once

#include "platform/time/date_time.h"

/// What all unlimited periods share. Each is saved, under names of its own, as an end on the device's clock and a
/// counter of seconds that announces that end.
namespace kio::UnlimitedPeriod {

/// The end of a period that never ran: the start of yesterday.
DateTime IdleEnd();
/// Adds to a running period, or starts one now.
void Extend(DateTime& end, int& counter, int seconds);
/// Negative once the period is over. Brings the counter into step with the clock, but leaves its last second to
/// `CountDown`; only a period that ran out while the game was away is ended here, unannounced.
TimeSpan TimeLeft(DateTime end, int& counter);
/// One second passes. True when that ends the count, which is never before `end`: listeners find the period over.
bool CountDown(DateTime end, int& counter);

}  // namespace kio::UnlimitedPeriod
