/*
 * Gives the game one place to report to and turns its arguments into the parameters each service
 * expects. Events go on through AnalyticsEventController, which may withhold them; breadcrumbs go
 * straight to the crash reporter, and progress reports to AdjustS2S. Init starts the analytics
 * service once per run, moving one state value forward and raising OnFirebaseInitialized at the
 * end. The sending functions don't consult that state.
 */
#include "services/analytics/analytics_manager.h"

#include "cloud/cloudsave/cloud_save.h"
#include "core/log/jvx_debug.h"
#include "data/levels/level_selection.h"
#include "data/user/user.h"
#include "engine/base/log.h"
#include "platform/outside/analytics_service.h"
#include "platform/outside/crash_reporter.h"
#include "platform/storage/prefs.h"
#include "platform/text/format.h"
#include "platform/time/clock.h"
#include "services/analytics/analytics_event_controller.h"
#include "services/analytics/level_completion_tracker.h"
#include "services/attribution/adjust_s2s.h"

namespace kio::AnalyticsManager {
namespace {

/// A failed start stays `Initializing` for the rest of the run.
enum class State { NotStarted, Initializing, Initialized };
// Only moves forward, and nothing sets it back, so a second Init in the same run can't start the
// service again.
State state = State::NotStarted;

}  // namespace

bool isFirebaseInitialized() { return state == State::Initialized; }

Task<> Init() {
    // These two run on each call, ahead of the check for an earlier start. The controller comes
    // first so that the test-build mark is known before anything else happens.
    AnalyticsEventController::Init();
    AnalyticsLevelCompletionEventTracker::Init();
    LogCrashlytics("Initializing Firebase analytics");
    if (state != State::NotStarted) {
        LogCrashlytics(isFirebaseInitialized()
                           ? "Firebase analytics is already initialized. Aborting initialization."
                           : "Firebase analytics is already initializing. Aborting initialization.");
        co_return;
    }
    // Set before the first co_await: a second Init called while this one is suspended then sees
    // Initializing and stops.
    state = State::Initializing;

    const std::string failed = "Firebase analytics initialization failed: ";
    try {
        const auto status = co_await AnalyticsService::Get().CheckAndFixDependencies();
        // Leaves without reaching Initialized, so isFirebaseInitialized stays false and the ready
        // event is not raised.
        if (status != AnalyticsService::DependencyStatus::Available) {
            LogCrashlytics(failed + EnumName(status));
            Log::Error(Format("Could not resolve all Firebase dependencies: {0}", status));
            co_return;
        }
        LogCrashlytics("Firebase analytics initialized");
        // Still inside the try, so an error while fetching or setting the id also counts as a
        // failed start. The id is stored both as the reporter's user and as a custom key.
        const std::string deviceId = CloudSave::GetDeviceID();
        CrashReporter::Get().SetUserId(deviceId);
        CrashReporter::Get().SetCustomKey("deviceId", deviceId);
    } catch (const std::exception& error) {
        JVXDebug::LogError(failed + error.what());
        co_return;
    }
    // Set before the event is raised, so a handler that asks isFirebaseInitialized gets true.
    state = State::Initialized;
    OnFirebaseInitialized();
}

// From 0 to 9999 the width is fixed, so sorting these dimensions as text also sorts them by
// number.
std::string FourDigits(int value) { return FormatValue(value, "0000"); }

void LogCrashlytics(std::string_view text) { CrashReporter::Get().Log(text); }

void LogFirebaseEvent(std::string_view name) { AnalyticsEventController::LogFirebaseEvent(name); }

// Outside daily mode, level 12 with a prevLevel of 1 sends "level" as "0011". In daily mode
// prevLevel is ignored, and an event "x" for 7 March 2024 becomes "x_Daily" with "date" as
// "2024_03_07".
void LogFirebaseEventWithLevel(std::string_view name, int prevLevel) {
    if (LevelSelection::gameMode != GameMode::Daily) {
        return LogFirebaseEventWithIntDimension(name, "level", User::cur().level() - prevLevel);
    }
    LogFirebaseEventWithStringParameter(
        std::string(name) + "_Daily", "date",
        DateDimension(LevelSelection::dailyYear, LevelSelection::dailyMonth, LevelSelection::dailyDay));
}

std::string DateDimension(int year, int month, int day) { return Format("{0}_{1:00}_{2:00}", year, month, day); }

void LogFirebaseEventWithStringParameter(std::string_view name, std::string parameter, std::string value) {
    // The explicit parameter object selects the vector overload; two bare strings would select the
    // one that takes keys and values.
    LogFirebaseEventWithParameters(name, {FirebaseDimensionParameter(std::move(parameter), std::move(value))});
}

void LogFirebaseEventWithIntDimension(std::string_view name, std::string parameter, int value) {
    LogFirebaseEventWithStringParameter(name, std::move(parameter), FourDigits(value));
}

void LogFirebaseEventWithParameters(std::string_view name, std::initializer_list<std::string> keysAndValues) {
    // The loop below steps by two and stops only on exact equality with end, so an odd count would
    // run past the list.
    if (keysAndValues.size() % 2 != 0) {
        return JVXDebug::LogError(Format("LogEventWithParameters({0}) parameters must be multiple of 2(cur{1})!", name,
                                         keysAndValues.size()));
    }
    std::vector<FirebaseParameter> parameters;
    // {"level", "0012", "day", "0003"} becomes two dimensions, level and day, in that order.
    for (auto pair = keysAndValues.begin(); pair != keysAndValues.end(); pair += 2) {
        parameters.push_back(FirebaseDimensionParameter(pair[0], pair[1]));
    }
    LogFirebaseEventWithParameters(name, parameters);
}

void LogFirebaseEventWithParameters(std::string_view name, const std::vector<FirebaseParameter>& parameters) {
    AnalyticsEventController::LogFirebaseEvent(name, parameters);
}

void LogFirebaseEvent_IAP(std::string_view name) {
    const User& user = User::cur();
    const int days = (Clock::Now() - user.firstOpenDate).days();
    LogFirebaseEventWithParameters(name, {"level", FourDigits(user.level()), "day", FourDigits(days)});
}

// The mark is kept per event name. It is written after the send, so an exception there leaves the
// event to be tried again. A withheld event returns normally and is marked as well.
void LogFirebaseEventSingle(std::string_view name) {
    const std::string key = "event_sent_" + std::string(name);
    if (Prefs::HasKey(key)) return;
    LogFirebaseEvent(name);
    Prefs::SetInt(key, 1);
}

void SetFirebaseUserProperty(std::string_view name, std::string_view value) {
    AnalyticsEventController::SetFirebaseUserProperty(name, value);
}

void TrackAdjustEvent(const AttributionEvent& event) { AnalyticsEventController::TrackAdjustEvent(event); }

void LogPellucorEventWithLevel(std::string_view name) { AnalyticsEventController::LogPellucorEventWithLevel(name); }

void LogPellucorEvent(std::string_view name, std::initializer_list<Json> keysAndValues) {
    // Same rule as for the string pairs: the loop needs an even count to meet end exactly.
    if (keysAndValues.size() % 2 != 0) {
        return JVXDebug::LogError("LogPellucorEvent parameters size must be multiple of 2! Aborting.");
    }
    Json parameters = Json::Object();
    for (auto pair = keysAndValues.begin(); pair != keysAndValues.end(); pair += 2) {
        // Values keep their JSON type, so 12 stays a number here, whereas the integer dimensions
        // above become "0012". A key that isn't text is replaced by its dump.
        parameters.Set(pair[0].AsString(pair[0].Dump()), pair[1]);
    }
    LogPellucorEvent(name, parameters);
}

void LogPellucorEvent(std::string_view name, const Json& parameters) {
    AnalyticsEventController::LogPellucorEvent(name, parameters);
}

// These three differ only in the level type that tells AdjustS2S which progress is meant. They
// don't pass through the controller, so the test-build mark doesn't stop them here.
void LogAdjustS2SLevelProgress(int level) { AdjustS2S::LogProgress(level, AdjustS2S::LevelType::Type1); }
void LogAdjustS2SStarProgress(int stars) { AdjustS2S::LogProgress(stars, AdjustS2S::LevelType::Type2); }
void LogAdjustS2STotalRewardedWatchProgress(int count) { AdjustS2S::LogProgress(count, AdjustS2S::LevelType::Type5); }

}  // namespace kio::AnalyticsManager
