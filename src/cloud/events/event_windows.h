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

}  // namespace EventWindows

}  // namespace kio::inline Pellucor::inline Cloud
