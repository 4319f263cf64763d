#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "data/levels/level_kinds.h"
#include "engine/base/event.h"
#include "engine/task/task.h"
#include "services/analytics/firebase_parameter.h"

namespace kio {

struct AttributionEvent;

/// Where the whole game reports what happens. Events are dropped on a device that once ran a test build; breadcrumbs,
/// user properties and progress reports are not. All of it may be called before `Init`.
namespace AnalyticsManager {

/// Raised once, when the analytics service is ready; in a run where it fails to start, never.
inline Event<> OnFirebaseInitialized;
inline constexpr std::array customLevelCompletionEventLevels{10, 20, 50, 75, 100};

/// Never fails.
Task<> Init();
bool isFirebaseInitialized();

/// How integers are written in dimensions: 7 is "0007".
std::string FourDigits(int value);
/// And dates: "2024_03_07".
std::string DateDimension(int year, int month, int day);

/// A breadcrumb for crash reports.
void LogCrashlytics(std::string_view text);

void LogFirebaseEvent(std::string_view name);
/// With "level", the player's level less `prevLevel`. In a daily level it is name + "_Daily", with "date" instead.
void LogFirebaseEventWithLevel(std::string_view name, int prevLevel = 0);
void LogFirebaseEventWithStringParameter(std::string_view name, std::string parameter, std::string value);
void LogFirebaseEventWithIntDimension(std::string_view name, std::string parameter, int value);
/// `{"level", FourDigits(level), "source", "shop"}`. An odd count is reported as an error, and nothing is sent.
void LogFirebaseEventWithParameters(std::string_view name, std::initializer_list<std::string> keysAndValues);
void LogFirebaseEventWithParameters(std::string_view name, const std::vector<FirebaseParameter>& parameters);
/// With "level" and "day", the whole days since the game was first opened.
void LogFirebaseEvent_IAP(std::string_view name);
/// Sent once in the life of the device.
void LogFirebaseEventSingle(std::string_view name);
void SetFirebaseUserProperty(std::string_view name, std::string_view value);

/// The event's token is a setting: `{Settings::Get("attribution")["levelCompleteEventToken"].AsString()}`.
void TrackAdjustEvent(const AttributionEvent& event);

void LogPellucorEventWithLevel(std::string_view name);
/// `{"level", 12, "source", "shop"}`. An odd count is reported as an error, and nothing is sent.
void LogPellucorEvent(std::string_view name, std::initializer_list<Json> keysAndValues);
/// `parameters` is an object.
void LogPellucorEvent(std::string_view name, const Json& parameters);

void LogAdjustS2SLevelProgress(int level);
void LogAdjustS2SStarProgress(int stars);
void LogAdjustS2STotalRewardedWatchProgress(int count);

// How a level was won, from the counters of `AnalyticsLevelCompletionEventTracker` and what the player owns now.
void LogLevelCompletionEvent_Normal(int level);
void LogFirebaseEvent_LevelCompletion_Daily(int year, int month, int day);
void LogFirebaseEvent_LevelCompletion_Challenge(int level, int challengeLevelId);
void LogFirebaseEvent_LevelCompletion_Arcade(std::string_view levelId, GameMode gameMode);

}  // namespace AnalyticsManager
}  // namespace kio
