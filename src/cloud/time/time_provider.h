#pragma once

#include <optional>

#include "cloud/config/service_configs.h"
#include "engine/task/task.h"
#include "platform/time/date_time.h"

namespace kio::inline Pellucor::inline Cloud {

/// The back-end's clock. All of its dates are UTC.
namespace TimeProvider {

inline const TimeProviderConfig& config() { return TimeProviderConfig::Instance(); }

/// One request; none unless it brings a readable time.
Task<std::optional<DateTime>> GetNow();

}  // namespace TimeProvider

}  // namespace kio::inline Pellucor::inline Cloud
