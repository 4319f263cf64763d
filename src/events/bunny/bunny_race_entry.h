// The bunny race on home: its table for the shared entry, and the snapshot that tells which levels to fly in.
#pragma once

#include <memory>

#include "cloud/events/bunny_race.h"
#include "events/common/event_entry.h"

namespace kio {

const EventEntry& BunnyRaceEntry();

/// The race as home last processed it, kept across restarts: the levels won since then fly into the button as
/// paws on the next visit.
struct HomeButtonRewardCalculator_BunnyRace {
    static constexpr const char* kPrefsKey = "Home_BunnyRaceButton_lastProcessedData";

    /// None when nothing was kept, or what was kept cannot be read.
    static std::shared_ptr<BunnyRaceData> lastProcessedData();
    static void SetLastProcessedData(std::shared_ptr<BunnyRaceData> race);
    /// The levels the player has won in the current race since the snapshot; none in another race, or without the
    /// own row in either.
    static int PawsToAdd();
    /// Forgets what was loaded, so that the next read goes to the store again.
    static void Unload();
};

/// The racers in the race's own order: the higher score first, and of equal scores the one set earlier.
Standings BunnyRaceStandings();

}  // namespace kio
