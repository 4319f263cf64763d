// The reports of a won level. Dashboards rely on the order of their parameters.
#include <algorithm>

#include "data/rules/rules.h"
#include "data/user/user.h"
#include "platform/text/enum_names.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/level_completion_tracker.h"

namespace kio::AnalyticsManager {
namespace {

namespace Tracker = AnalyticsLevelCompletionEventTracker;

// Kept in a vector, not a map, so that the order in which metrics are added is the order in which
// they are sent.
struct Metric {
    std::string key;
    int value;
};
using Metrics = std::vector<Metric>;

// Normal and challenge wins report preboosters; daily and arcade wins leave them out.
enum class Preboosters { Without, With };

// The name is prefix, EnumName and suffix joined, so what EnumName returns for a booster is part
// of the reported name. count is a plain function pointer: a lambda passed here can't capture
// anything.
void AddBoosters(Metrics& metrics, const std::string& prefix, const char* suffix, int (*count)(Booster)) {
    for (const Booster booster : {Booster::discard, Booster::undo, Booster::shuffle}) {
        metrics.push_back({prefix + EnumName(booster) + suffix, count(booster)});
    }
}

// The names are spelled out because they differ from the enumerators: tornado is reported as
// "kio_wind", or "used_kio_wind_TOTAL" among the totals.
void AddPreboosters(Metrics& metrics, const std::string& prefix, const char* suffix, int (*count)(Prebooster)) {
    metrics.push_back({prefix + "kio_wind" + suffix, count(Prebooster::tornado)});
    metrics.push_back({prefix + "kio_deck" + suffix, count(Prebooster::plusOne)});
    metrics.push_back({prefix + "kio_touch" + suffix, count(Prebooster::yinYang)});
}

// Owned amounts are read from the user at the moment of the call, used amounts from the tracker's
// per-level counters. The list has 18 metrics with preboosters and 12 without.
Metrics ThisAttempt(Preboosters preboosters) {
    Metrics metrics{{"duration", Tracker::GetPerLevelDuration()}, {"owned_gold", User::cur().Gold()}};
    AddBoosters(metrics, "owned_", "", [](Booster booster) { return User::cur().GetBoosterAmount(booster); });
    AddBoosters(metrics, "used_", "", Tracker::GetBoosterUsedPerLevel);
    if (preboosters == Preboosters::With) {
        AddPreboosters(metrics, "owned_", "", [](Prebooster prebooster) {
            return User::cur().preboosterData.GetPreBoosterAmount(prebooster);
        });
        AddPreboosters(metrics, "used_", "", Tracker::GetPreboosterUsedPerLevel);
    }
    metrics.push_back({"used_play_on_with_coin", Tracker::usedPlayOnWithCoinPerLevel});
    metrics.push_back({"used_play_on_with_rewarded", Tracker::usedPlayOnWithRewardPerLevel});
    metrics.push_back({"watched_interstitial", Tracker::interstitialWatchedPerLevel});
    metrics.push_back({"watched_rewarded", Tracker::rewardedWatchedPerLevel});
    return metrics;
}

// The "_TOTAL" ending keeps these 11 names apart from those of ThisAttempt, so both lists can go
// into one object.
Metrics Totals() {
    Metrics metrics{{"duration_TOTAL", Tracker::GetTotalDuration()}};
    AddBoosters(metrics, "used_", "_TOTAL", Tracker::GetBoosterUsedTotal);
    AddPreboosters(metrics, "used_", "_TOTAL", Tracker::GetPreboosterUsedTotal);
    metrics.push_back({"used_play_on_with_coin_TOTAL", Tracker::UsedPlayOnWithCoinTotal()});
    metrics.push_back({"used_play_on_with_rewarded_TOTAL", Tracker::UsedPlayOnWithRewardedTotal()});
    metrics.push_back({"watched_interstitial_TOTAL", Tracker::InterstitialWatchedTotal()});
    metrics.push_back({"watched_rewarded_TOTAL", Tracker::RewardedWatchedTotal()});
    return metrics;
}

/// `heading` says which level it was. Here it becomes dimensions, so its numbers are written with four digits.
void SendToAnalytics(std::string_view name, const std::vector<JsonMember>& heading, const Metrics& metrics) {
    std::vector<FirebaseParameter> parameters;
    for (const auto& [key, value] : heading) {
        // Text passes unchanged, while level 12 becomes "0012". The fallback is worked out in
        // either case, so AsInt is called on text values too.
        parameters.push_back(FirebaseDimensionParameter(key, value.AsString(FourDigits(value.AsInt()))));
    }
    // Metrics follow the heading and stay integers, without padding.
    for (const auto& [key, value] : metrics) parameters.push_back(FirebaseMetricParameter(key, value));
    LogFirebaseEventWithParameters(name, parameters);
}

// Takes the heading by value because it is moved into the object. Its numbers stay numbers here:
// level 12 is sent as 12.
void SendInHouse(std::string_view name, std::vector<JsonMember> heading, const Metrics& metrics) {
    Json parameters = Json::Object(std::move(heading));
    for (const auto& [key, value] : metrics) parameters.Set(key, value);
    LogPellucorEvent(name, parameters);
}

void SendToBoth(std::string_view name, const std::vector<JsonMember>& heading, const Metrics& metrics) {
    SendToAnalytics(name, heading, metrics);
    SendInHouse(name, heading, metrics);
}

}  // namespace

void LogLevelCompletionEvent_Normal(int level) {
    const std::vector<JsonMember> heading{{"level", level}, {"level_id", Rules::GetLevelId(level)}};
    // Both lists are gathered once, before anything is sent, so the reports of one win share the
    // same figures.
    const Metrics totals = Totals();
    Metrics metrics = ThisAttempt(Preboosters::With);

    // The totals and the attempt go out as two events, with 13 and 19 parameters. Joined they
    // would make 31, above the 25 that Firebase Analytics accepts in one event.
    SendToAnalytics("c_CompleteLevel", heading, totals);
    SendToAnalytics("c_CompleteLevel2", {{"level", level}}, metrics);
    // An extra event without parameters for the listed levels: level 50 also sends
    // "c_CompleteLevel_0050", level 51 nothing more.
    if (std::ranges::count(customLevelCompletionEventLevels, level) > 0) {
        LogFirebaseEvent("c_CompleteLevel_" + FourDigits(level));
    }

    // Must come after c_CompleteLevel2 is sent, which carries the attempt alone. The in-house
    // event then holds everything: heading, attempt, totals.
    metrics.insert(metrics.end(), totals.begin(), totals.end());
    SendInHouse("c_CompleteLevel", heading, metrics);
}

void LogFirebaseEvent_LevelCompletion_Daily(int year, int month, int day) {
    // The date is already text, so both services receive the same string.
    SendToBoth("c_CompleteLevel_Daily", {{"date", DateDimension(year, month, day)}}, ThisAttempt(Preboosters::Without));
}

void LogFirebaseEvent_LevelCompletion_Challenge(int level, int challengeLevelId) {
    SendToBoth("c_CompleteLevel_Challenge", {{"level", level}, {"challenge_level_id", challengeLevelId}},
               ThisAttempt(Preboosters::With));
}

// Goes to analytics only, with no in-house copy. The level id arrives as text, so it is not padded
// to four digits.
void LogFirebaseEvent_LevelCompletion_Arcade(std::string_view levelId, GameMode gameMode) {
    SendToAnalytics("c_Complete_Arcade", {{"game_mode", EnumName(gameMode)}, {"level_id", levelId}},
                    ThisAttempt(Preboosters::Without));
}

}  // namespace kio::AnalyticsManager
