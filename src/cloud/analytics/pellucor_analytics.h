#pragma once

#include <string>

#include "cloud/config/service_configs.h"
#include "platform/json/json.h"

namespace kio::inline Pellucor::inline Cloud {

/// Sends single events to our own back-end. Nothing is queued or retried, and nobody waits for it.
namespace PellucorAnalytics {

inline const AnalyticsConfig& config() { return AnalyticsConfig::Instance(); }

/// `parameters` is an object, or null.
void LogEvent(std::string eventName, Json parameters);
/// With "level", the player's level.
void LogEventWithLevel(std::string eventName);

}  // namespace PellucorAnalytics

}  // namespace kio::inline Pellucor::inline Cloud
