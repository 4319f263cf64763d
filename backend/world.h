#pragma once

#include "base/clock.h"
#include "base/database.h"
#include "settings.h"
#include "teams/sessions.h"

namespace kio::backend {

/// All that a handler works with.
struct World {
    const Settings settings;
    Database db;
    Clock clock;
    Sessions sessions;
    Millis now = 0;  ///< Read from the clock once for each transaction.
};

}  // namespace kio::backend
