#pragma once

#include "engine/task/task.h"

namespace kio {

/// Shows an interstitial if `switchedOn`, one is ready and no cap holds. Completes when it has closed, or at once.
Task<> ShowLevelEndInterstitial(bool switchedOn);

}  // namespace kio
