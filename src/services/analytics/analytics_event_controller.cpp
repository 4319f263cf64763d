/*
 * Sends events on to the analytics, attribution and in-house services, or writes them to the debug
 * log instead when the stored test-build mark is set. Init reads the mark into one flag, and each
 * event function asks shouldSendEvents before it touches its service. User properties skip that
 * check.
 */
#include "services/analytics/analytics_event_controller.h"

#include "cloud/analytics/pellucor_analytics.h"
#include "core/log/jvx_debug.h"
#include "platform/outside/analytics_service.h"
#include "platform/outside/attribution_service.h"
#include "platform/storage/prefs.h"
#include "platform/text/format.h"
#include "platform/text/strings.h"

namespace kio::AnalyticsEventController {
namespace {

// Written only by Init. It starts as false, so events sent before Init go out even on a marked
// device.
bool didUseTestBuild = false;

// Name "x" with keys level and day gives "Called LogFirebaseEvent(x, level,day)". The second entry
// is written only when there are parameter lines.
void LogWithheld(std::string_view call, std::string_view arguments, const std::vector<std::string>& lines = {}) {
    JVXDebug::Log(Format("[ANALYTICS]Called {0}({1}). But won't send in test mode.", call, arguments));
    if (!lines.empty()) JVXDebug::Log("[ANALYTICS]Parameters:\n" + Join(lines, "\n"));
}

}  // namespace

// Only the value 1 withholds events; any other leaves them on.
void Init() { didUseTestBuild = Prefs::GetInt("DID_USE_TEST_BUILD") == 1; }

bool shouldSendEvents() { return !didUseTestBuild; }

void LogFirebaseEvent(std::string_view name, const std::vector<FirebaseParameter>& parameters) {
    if (shouldSendEvents()) {
        std::vector<AnalyticsService::Parameter> converted;
        for (const FirebaseParameter& parameter : parameters) converted.push_back(parameter.ToFirebase());
        return AnalyticsService::Get().LogEvent(name, converted);
    }
    // Withheld: the keys go into the call's line and the full pairs into the list under it, such
    // as "level:0012".
    std::vector<std::string> keys;
    std::vector<std::string> lines;
    for (const FirebaseParameter& parameter : parameters) {
        keys.push_back(parameter.key);
        lines.push_back(parameter.key + ":" + parameter.ValueToString());
    }
    LogWithheld("LogFirebaseEvent", Format("{0}, {1}", name, Join(keys, ",")), lines);
}

void TrackAdjustEvent(const AttributionEvent& event) {
    if (shouldSendEvents()) return AttributionService::Get().TrackEvent(event);
    LogWithheld("TrackAdjustEvent", event.token);
}

// No parameters are passed here, so the withheld entry shows the name alone.
void LogPellucorEventWithLevel(std::string_view name) {
    if (!shouldSendEvents()) return LogWithheld("LogPellucorEvent", name);
    PellucorAnalytics::LogEventWithLevel(std::string(name));
}

void LogPellucorEvent(std::string_view name, const Json& parameters) {
    if (shouldSendEvents()) {
        PellucorAnalytics::LogEvent(std::string(name), parameters);
        return;
    }
    std::vector<std::string> lines;
    // AsString gets the dump as its fallback, so text appears without quotes and other values as
    // JSON, for example "level:12".
    for (const auto& [key, value] : parameters.members()) lines.push_back(key + ":" + value.AsString(value.Dump()));
    LogWithheld("LogPellucorEvent", name, lines);
}

// Does not ask shouldSendEvents, so properties are set on marked devices too.
void SetFirebaseUserProperty(std::string_view name, std::string_view value) {
    AnalyticsService::Get().SetUserProperty(name, value);
}

}  // namespace kio::AnalyticsEventController
