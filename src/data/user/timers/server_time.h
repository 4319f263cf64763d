#pragma once

#include <optional>

#include "core/services/services.h"
#include "core/time/timer_manager.h"

namespace kio {

/// None while it is unknown, as it also is before the timer manager exists and after it has gone.
inline std::optional<DateTime> ServerNow() { return Services::timer ? Services::timer->Now() : std::nullopt; }

}  // namespace kio
