#pragma once

#include <string_view>
#include <vector>

#include "services/analytics/firebase_parameter.h"

namespace kio {

struct AttributionEvent;

/// The only way to the three sinks of events. It lets none through on a device where a test build once ran.
namespace AnalyticsEventController {

/// Reads that mark; until then everything passes.
void Init();
bool shouldSendEvents();

void LogFirebaseEvent(std::string_view name, const std::vector<FirebaseParameter>& parameters = {});
void TrackAdjustEvent(const AttributionEvent& event);
void LogPellucorEventWithLevel(std::string_view name);
void LogPellucorEvent(std::string_view name, const Json& parameters);
/// Always passes.
void SetFirebaseUserProperty(std::string_view name, std::string_view value);

}  // namespace AnalyticsEventController
}  // namespace kio
