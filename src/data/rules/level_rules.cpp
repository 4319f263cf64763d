#include "data/rules/level_rules.h"

#include "data/rules/rule_reader.h"

namespace kio::Rules {

constinit Rule<TileReductionOnLoseRules> tileReductionOnLoseRules(RemoteConfigManager::tile_reduction_on_lose);
constinit Rule<FirstAttemptRules> firstAttemptRules(RemoteConfigManager::first_attempt_rules);
constinit Rule<ChallengeLevelRules> challengeLevelRules(RemoteConfigManager::challenge_level_rules);
constinit Rule<LevelDurationRules> levelDurationRules(RemoteConfigManager::level_duration_rules);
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

void LevelDurations::Validate() const {
    for (const auto& [id, seconds] : *this) Require(seconds > 0, id + " has no duration");
}

}  // namespace kio::Rules
