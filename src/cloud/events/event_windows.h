#pragma once

#include "platform/time/date_time.h"

namespace kio::inline Pellucor::inline Cloud {

/// When events can be joined, by the server's clock. Every window is shut while that is unknown.
namespace EventWindows {

/// Monday to Thursday, for a player who has golden tiles.
TimeSpan GoldenTileTimeLeft();
inline bool IsGoldenTileOpen() { return GoldenTileTimeLeft() > TimeSpan::Zero(); }

/// Friday to Sunday, for a player who has pearl tiles.
TimeSpan PearlTileTimeLeft();
inline bool IsPearlTileOpen() { return PearlTileTimeLeft() > TimeSpan::Zero(); }

/// Strictly between the midnight that begins `first` and the one that ends `last`.
bool IsBetween(DayOfWeek first, DayOfWeek last);

/// The time left of a window of its own, `days` long from the midnight that begins `first`; the back-end's settings
/// give the event the same window.
TimeSpan TimeLeftOfDays(DayOfWeek first, int days);
template <DayOfWeek first, int days>
TimeSpan Days() {
    static_assert(days >= 1 && days <= 7);
    return TimeLeftOfDays(first, days);
}

}  // namespace EventWindows

}  // namespace kio::inline Pellucor::inline Cloud
