// Simulated players, who give races, rankings and teams their other people.
#pragma once

#include <string_view>

#include "base/clock.h"

namespace kio::backend {

struct World;

/// Adds the simulated players and their teams to a database that has none; the same ones every time.
void SeedRivals(World& world);

/// Brings their levels up to the clock, and lets those in a real player's team give and ask for lives and
/// answer join requests.
void SimulateRivals(World& world);

struct PlayStyle {
    int levelsPerDay;
    int lossPercent;  ///< The chance that a level ends the run.
    int goal;         ///< The wins after which the run ends; 0 for none.
};

struct Run {
    int wins = 0;
    Millis lastWinAt = 0;
    bool lost = false;
};

/// How far a run that began at `start` has come by `until`. It is played in sittings of a few levels, and a
/// later `until` only ever continues it.
Run PlayRun(std::string_view seed, const PlayStyle& style, Millis start, Millis until);

}  // namespace kio::backend
