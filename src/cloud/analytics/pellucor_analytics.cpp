/*
 * Sends game events to the back-end's log, each with the device, country, language and version.
 * Callers do not wait: the task is started and let go, and its outcome shows only in the debug
 * log.
 */
#include "cloud/analytics/pellucor_analytics.h"

#include <fmt/core.h>

#include "cloud/cloudsave/cloud_save.h"
#include "core/localization/strings.h"
#include "core/log/jvx_debug.h"
#include "data/user/user.h"
#include "platform/device/version.h"
#include "platform/text/enum_names.h"
#include "platform/text/strings.h"

namespace kio::inline Pellucor::inline Cloud {

namespace PellucorAnalytics {
namespace {

// Both arguments are taken by value, because the task outlives the call that started it while it
// waits for the country.
Task<> Send(std::string eventName, Json parameters) {
    const std::string country = co_await pCloudUtils::GetCountry();
    const Json body = Json::Object({
        {"deviceId", CloudSave::GetDeviceID()},
        {"Country", country},
        {"Language", EnumName(Strings::curLang())},
        {"Event", eventName},
        {"Parameters", std::move(parameters)},
        {"Platform", "Android"},
        {"Version", ParseFloat(GameVersion()).value_or(0)},
    });
    const auto response = co_await config().Post("log", body);
    if (response.ok()) {
        JVXDebug::Log("Pellucor event logged: " + eventName);
    } else {
        JVXDebug::LogWarning(
            fmt::format("Pellucor event log error: [{}]{}", response.responseCode, response.error.value_or("")));
    }
}

}  // namespace

void LogEvent(std::string eventName, Json parameters) { Send(std::move(eventName), std::move(parameters)); }

void LogEventWithLevel(std::string eventName) {
    // The level is read at the call, before any waiting, so a later level-up does not change it.
    LogEvent(std::move(eventName), Json::Object({{"level", User::cur().level()}}));
}

}  // namespace PellucorAnalytics

}  // namespace kio::inline Pellucor::inline Cloud
