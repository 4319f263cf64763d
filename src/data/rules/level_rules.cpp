/*
 * Reads the rules that shape single levels: easing after losses, first-attempt bonus, challenge
 * levels and countdowns. Four of them are plain field lists, while the table of durations has its
 * own JSON conversion that drops bad entries one by one. A level dropped there is logged and
 * simply has no countdown.
 */
#include "data/rules/level_rules.h"

#include <fmt/core.h>

#include "core/log/jvx_debug.h"
#include "data/rules/rule_reader.h"
#include "platform/text/strings.h"

namespace kio {

/// Each entry stands alone, so that one bad duration leaves the rest of the table in force.
template <>
struct JsonTraits<Rules::LevelDurations> {
    using Table = std::map<std::string, int>;

    // Naming the map type picks the conversion for plain maps instead of coming back to this one.
    static Json Write(const Rules::LevelDurations& durations) { return ToJson<Table>(durations); }

    static void Read(const Json& json, Rules::LevelDurations& durations, JsonMode mode) {
        // Needed because emplace keeps an existing entry, so an old duration would otherwise win
        // over the new one.
        durations.clear();
        std::vector<std::string> unusable;
        // Values stay raw JSON at this stage, so that one of the wrong type cannot fail the whole
        // map.
        for (const auto& [id, value] : FromJson<std::map<std::string, Json>>(json, mode)) {
            const auto seconds = TryFromJson<int>(value);
            // From {"a": 90, "b": 0, "c": "x"} only a is kept, and b and c are named together in
            // one log line.
            if (seconds && *seconds > 0) {
                durations.emplace(id, *seconds);
            } else {
                unusable.push_back(id);
            }
        }
        if (unusable.empty()) return;
        JVXDebug::LogError(fmt::format("{} in {} have no duration, and play untimed", Join(unusable, ", "),
                                       RemoteConfigManager::level_durations.name));
    }
};

namespace Rules {

constinit Rule<TileReductionOnLoseRules> tileReductionOnLoseRules(RemoteConfigManager::tile_reduction_on_lose);
constinit Rule<FirstAttemptRules> firstAttemptRules(RemoteConfigManager::first_attempt_rules);
constinit Rule<ChallengeLevelRules> challengeLevelRules(RemoteConfigManager::challenge_level_rules);
constinit Rule<LevelDurationRules> levelDurationRules(RemoteConfigManager::level_duration_rules);
// The JsonTraits specialization has to be declared before anything uses it for this type, so it
// stands above this definition.
constinit Rule<LevelDurations> levelDurations(RemoteConfigManager::level_durations);

void TileReductionOnLoseRules::Fields(JsonFields& f) {
    f("enabled", enabled);
    f("startLevel", startLevel);
    f("reduceAtFailCount", reduceAtFailCount);
}

void FirstAttemptRules::Fields(JsonFields& f) {
    f("enabled", enabled);
    f("showAfterLevel", showAfterLevel);
    f("showPerLevel", showPerLevel);
}

void ChallengeLevelRules::Fields(JsonFields& f) {
    f("enabled", enabled);
    f("startLevel", startLevel);
}

void LevelDurationRules::Fields(JsonFields& f) {
    f("enabled", enabled);
    f("extra_time_on_playon", extra_time_on_playon);
}

}  // namespace Rules
}  // namespace kio
