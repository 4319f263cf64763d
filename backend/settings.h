#pragma once

#include <string>
#include <vector>

#include "base/clock.h"
#include "base/json.h"

namespace kio::backend {

struct TeamSettings {
    int capacity;
    int coLeaders;
    int listRows;
    int keptMessages;
    int livesPerRequest;
    Millis lifeRequestCooldown;
    int heldLivesLimit;  ///< A player who holds more received lives than this may not ask for more.
};

struct EventSettings {
    std::string name;  ///< Also its endpoint.
    int firstWeekday;
    Millis duration;
    std::vector<int> seats;  ///< Players or teams in a room, by stage.
    int rivals;              ///< Seats of a new room that simulated players or teams take, at most.
    std::vector<int> goals;  ///< A race's levels to win, by stage; the festival's chest targets.
    Millis gatherTime;       ///< How long a new room takes further players; 0 for as long as it runs.
    int pointsPerWin;        ///< What a simulated player scores with a level.
    int lossPercent;         ///< The chance that a level puts a simulated player out.
};

struct RivalSettings {
    int count;
    int icons;
    int emblems;
    Millis replyTime;  ///< How long a simulated team mate takes to give a life or to answer a join request.
    int slowestLevelsPerDay;
    int fastestLevelsPerDay;
    std::vector<Json> countries, names, teamAdjectives, teamNouns, teamMottos;
};

struct Settings {
    /// Throws `std::runtime_error`, naming the setting that is missing or out of range.
    static Settings Load(const std::string& path);

    std::string deleteKey;
    std::string gameId;
    Json location;
    int leaderboardRows;
    TeamSettings teams;
    /// The events of `scoreEvents`, in which points are ranked in a group: the tournament, the badge run, the weekly
    /// contest and any other that the game adds. Each one's routes are those of its name.
    std::vector<EventSettings> scoreEvents;
    EventSettings bunnyRace, watersPath, teamFestival, dojoCup;
    RivalSettings rivals;
};

}  // namespace kio::backend
