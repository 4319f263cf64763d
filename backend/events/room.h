// What the seven timed events share: a room of players or teams that ends with the event's weekly window.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "accounts/player.h"
#include "settings.h"

namespace kio::backend {

class Fields;

struct Room {
    /// Nothing for a null row.
    static std::optional<Room> From(const EventSettings& event, const Json& row);

    bool IsOverAt(Millis now) const { return now > endsAt; }
    /// The levels that win a race of this stage.
    int goal() const { return event->goals.at(stage); }
    /// The seats that simulated players or teams get when the room opens.
    int rivalSeats() const;

    const EventSettings* event;
    std::string id;
    int stage;
    Millis endsAt;
};

/// A player's place in a room.
struct Entry {
    /// {id, name, icon, premiumType}: the start of a row in every event's record.
    Json Identity(Millis now) const;

    Player player;
    int score;
    Millis setAt;  ///< When the score last changed.
    Json row;      ///< The columns of `people`, and those of `entries` that only some events use.
};

/// The end of the window that is open; refuses when none is.
Millis RequireOpenWindow(const World& world, const EventSettings& event);
Room OpenRoom(World& world, const EventSettings& event, int stage);
void RequireRunning(const World& world, const Room& room);

/// The room of the player's oldest unclaimed entry. `teamId` is empty in the solo events.
std::optional<Room> UnclaimedRoom(World& world, const EventSettings& event, const std::string& playerId,
                                  const std::string& teamId = "");
Room RequireUnclaimedRoom(World& world, const EventSettings& event, const std::string& playerId);

/// Does nothing when the player has that entry already.
void AddEntry(World& world, const Room& room, const std::string& teamId, const Json& playerId, Millis joinedAt,
              int64_t startLevel = 0);
/// Stops at the largest 32-bit integer, which is what the game can read.
void AddPoints(World& world, const Room& room, const std::string& teamId, const std::string& playerId, int points,
               Millis at);
/// Refuses a second claim.
void MarkClaimed(World& world, const Room& room, const std::string& teamId, const std::string& playerId);

/// Plays the room's simulated players up to the clock. `goal` ends a player's run; 0 for none.
void AdvanceRivals(World& world, const Room& room, int goal = 0);

/// The best score first, and the earlier of equal ones.
std::vector<Entry> Standings(World& world, const Room& room, const std::string& teamId = "");

/// Answers the player's unclaimed room of a solo event. Without one, seats them in a room that still gathers and
/// in which nobody has finished, or else in a new one among simulated players.
Room JoinSoloRoom(World& world, const EventSettings& event, const std::string& playerId, int stage = 0,
                  int startLevel = 0);

/// The points that a request carries in `score`.
int PointsOf(const Fields& body);

}  // namespace kio::backend
