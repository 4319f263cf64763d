#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/rules/rule.h"

namespace kio::Rules {

/// Eases the second stage of a level that keeps being lost: one face fewer for each retry count reached.
struct TileReductionOnLoseRules {
    bool enabled = false;
    /// To be reached.
    int startLevel = 0;
    std::vector<int> reduceAtFailCount;

    void Fields(JsonFields& f);
};

struct FirstAttemptRules {
    bool enabled = false;
    int showAfterLevel = 0;
    int showPerLevel = 0;

    /// Whether the player's current level offers the first-attempt bonus.
    bool IsEnabled() const;
    void Fields(JsonFields& f);
};

struct ChallengeLevelRules {
    bool enabled = false;
    /// To be reached.
    int startLevel = 0;

    void Fields(JsonFields& f);
};

/// Whether normal levels run against a countdown.
struct LevelDurationRules {
    bool enabled = false;
    int extra_time_on_playon = 0;

    void Fields(JsonFields& f);
};

/// Seconds by level identifier. A level that it does not name is untimed, and so is one whose entry is not a whole
/// number of seconds above zero: such an entry is logged when the table is read and left out of it.
struct LevelDurations : std::map<std::string, int> {};

extern Rule<TileReductionOnLoseRules> tileReductionOnLoseRules;
extern Rule<FirstAttemptRules> firstAttemptRules;
extern Rule<ChallengeLevelRules> challengeLevelRules;
extern Rule<LevelDurationRules> levelDurationRules;
extern Rule<LevelDurations> levelDurations;

}  // namespace kio::Rules
