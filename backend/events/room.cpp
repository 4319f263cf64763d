/*
 * Seats players and simulated rivals in the rooms of an event's weekly window, adds up their
 * points and ranks them. JoinSoloRoom returns the player's unclaimed room, else a gathering one,
 * else a new one filled with rivals. Rivals gain their points in AdvanceRivals, so it must run
 * before Standings for a current ranking. An entry belongs to a room, a team and a player, with an
 * empty team in solo events, and stays open until MarkClaimed.
 */
#include "events/room.h"

#include <algorithm>

#include "base/secrets.h"
#include "http/message.h"
#include "rivals/dice.h"
#include "rivals/rivals.h"
#include "world.h"

namespace kio::backend {
namespace {

constexpr int kMostPointsAtOnce = 100'000;
constexpr Millis kLongestHeadStart = 2 * kHour;

std::optional<Room> GatheringRoom(World& world, const EventSettings& event, const std::string& playerId, int stage) {
    const bool isRace = !event.goals.empty();
    // Takes the oldest room of this window and stage with a free seat. A room the player is
    // already in is left out: JoinSoloRoom gets here only without an unclaimed entry, so that one
    // has been claimed. A gather time of 0 sets no age limit, and INT64_MAX lets a ranking gather
    // whatever its scores. RequireOpenWindow makes the whole search refuse outside a window.
    return Room::From(event, world.db.Row(R"(
        SELECT rooms.* FROM rooms JOIN entries ON room_id = id
        WHERE event = ? AND ends_at = ? AND stage = ? AND opened_at >= ?
        GROUP BY id HAVING COUNT(*) < ? AND NOT MAX(player_id = ?) AND MAX(score) < ?
        ORDER BY opened_at LIMIT 1)",
                                          {event.name, RequireOpenWindow(world, event), stage,
                                           event.gatherTime > 0 ? world.now - event.gatherTime : 0, event.seats[stage],
                                           playerId, isRace ? int64_t{event.goals[stage]} : INT64_MAX}));
}

/// A race starts level; in a ranking the others have been at it for a while.
void SeatRivals(World& world, const Room& room) {
    const Millis windowAge = world.now - (room.endsAt - room.event->duration);
    // The head start never reaches back before the window opened: in a window one hour old it is
    // at most one hour, in one a day old at most two.
    const Millis headStart = room.event->goals.empty() ? std::min(kLongestHeadStart, windowAge) : 0;
    Dice dice(room.id);
    for (const Json& rival :
         world.db.Rows("SELECT id, level FROM rivals JOIN players ON id = player_id ORDER BY random() LIMIT ?",
                       {room.rivalSeats()})) {
        // The earlier joining time is what gives a rival its head start, since AdvanceRivals plays
        // from `joined_at`.
        AddEntry(world, room, "", rival["id"], world.now - dice.Between(0, headStart), rival["level"].integer());
    }
}

}  // namespace

// The room keeps a pointer to the event, which must outlive it.
std::optional<Room> Room::From(const EventSettings& event, const Json& row) {
    if (row.isNull()) return std::nullopt;
    return Room{&event, row["id"].text(), static_cast<int>(row["stage"].integer()), row["ends_at"].integer()};
}

// Leaves at least one seat for the player who opens the room: 9 rivals and 5 seats give 4.
int Room::rivalSeats() const { return std::min(event->rivals, event->seats.at(stage) - 1); }

Json Entry::Identity(Millis now) const {
    return Json::Object({{"id", player.id},
                         {"name", player.nickname},
                         {"icon", player.icon},
                         {"premiumType", player.PremiumTypeAt(now)}});
}

// The end also identifies the window, as rooms are matched by their `ends_at`. If the weekday
// began 50 hours ago, a duration of 72 hours leaves 22, while one of 48 hours refuses.
Millis RequireOpenWindow(const World& world, const EventSettings& event) {
    const Millis end = StartOfWeekday(world.now, event.firstWeekday) + event.duration;
    Require(world.now < end, Status::Conflict, "Event is not active");
    return end;
}

Room OpenRoom(World& world, const EventSettings& event, int stage) {
    const Room room{&event, NewId(), stage, RequireOpenWindow(world, event)};
    // The values go in by position, so they must follow the column order of `rooms`.
    world.db.Run("INSERT INTO rooms VALUES (?, ?, ?, ?, ?)", {room.id, event.name, stage, world.now, room.endsAt});
    return room;
}

void RequireRunning(const World& world, const Room& room) {
    Require(!room.IsOverAt(world.now), Status::Conflict, "Event is over");
}

std::optional<Room> UnclaimedRoom(World& world, const EventSettings& event, const std::string& playerId,
                                  const std::string& teamId) {
    // The earliest end comes first, so a finished room that was not claimed hides a newer one
    // until it is.
    return Room::From(event, world.db.Row(R"(
        SELECT rooms.* FROM entries JOIN rooms ON id = room_id
        WHERE player_id = ? AND team_id = ? AND event = ? AND NOT claimed ORDER BY ends_at LIMIT 1)",
                                          {playerId, teamId, event.name}));
}

Room RequireUnclaimedRoom(World& world, const EventSettings& event, const std::string& playerId) {
    const auto room = UnclaimedRoom(world, event, playerId);
    Require(room.has_value(), Status::NotFound, "User is not in this event");
    return *room;
}

void AddEntry(World& world, const Room& room, const std::string& teamId, const Json& playerId, Millis joinedAt,
              int64_t startLevel) {
    // `set_at` starts as the joining time, which ranks entries without points by who joined first.
    world.db.Run(R"(INSERT OR IGNORE INTO entries (room_id, team_id, player_id, joined_at, set_at, start_level)
                    VALUES (?1, ?2, ?3, ?4, ?4, ?5))",
                 {room.id, teamId, playerId, joinedAt, startLevel});
}

void AddPoints(World& world, const Room& room, const std::string& teamId, const std::string& playerId, int points,
               Millis at) {
    // A team event with a goal counts nothing past it.
    const auto& goals = room.event->goals;
    if (!teamId.empty() && !goals.empty()) {
        const Json team =
            world.db.Row("SELECT total FROM room_teams WHERE room_id = ? AND team_id = ?", {room.id, teamId});
        // With a last goal of 500 and a total of 480, 50 points become 20; at 500 they become 0.
        points = static_cast<int>(std::min<int64_t>(points, goals.back() - team["total"].integer()));
    }
    // Returning here keeps `set_at`, which breaks ties, and `first_total` untouched by reports
    // that add nothing.
    if (points <= 0) return;
    // This must run before the team's total grows: `first_total` keeps the total from before the
    // player's first points. With 120 in the bar and 30 added, it is 120 and the total becomes
    // 150. In solo events no team row matches and it stays null.
    world.db.Run(R"(
        UPDATE entries SET score = MIN(score + ?4, ?6), set_at = ?5,
            first_total = COALESCE(first_total, (SELECT total FROM room_teams WHERE room_id = ?1 AND team_id = ?2))
        WHERE room_id = ?1 AND team_id = ?2 AND player_id = ?3)",
                 {room.id, teamId, playerId, points, at, INT32_MAX});
    // Rivals' wins are booked late with their own times, so MAX keeps an older win from turning
    // the team's time back.
    world.db.Run(
        "UPDATE room_teams SET total = MIN(total + ?, ?), set_at = MAX(set_at, ?) WHERE room_id = ? AND team_id = ?",
        {points, INT32_MAX, at, room.id, teamId});
}

void MarkClaimed(World& world, const Room& room, const std::string& teamId, const std::string& playerId) {
    // Test and write are one statement, and the count of changed rows tells whether this call made
    // the claim. A missing entry is refused in the same way.
    const int marked = world.db.Run(
        "UPDATE entries SET claimed = 1 WHERE room_id = ? AND team_id = ? AND player_id = ? AND NOT claimed",
        {room.id, teamId, playerId});
    Require(marked > 0, Status::Conflict, "Already claimed");
}

void AdvanceRivals(World& world, const Room& room, int goal) {
    // One who was kicked from a team stops playing for it.
    for (const Json& entry : world.db.Rows(R"(
            SELECT player_id, entries.team_id, joined_at, score, levels_per_day
            FROM entries JOIN rivals USING (player_id) LEFT JOIN members USING (player_id)
            WHERE room_id = ? AND NOT failed AND entries.team_id IN ('', members.team_id))",
                                           {room.id})) {
        const std::string id = entry["player_id"].text();
        const PlayStyle style{static_cast<int>(entry["levels_per_day"].integer()), room.event->lossPercent, goal};
        // The run is played from the joining time on at each call, but not past the end of the
        // room, however late the request comes.
        const Run run = PlayRun(room.id + id, style, entry["joined_at"].integer(), std::min(world.now, room.endsAt));
        // Only the difference is added: 12 wins at 5 points make 60, so a stored score of 45 gains
        // 15.
        const int points = run.wins * room.event->pointsPerWin - static_cast<int>(entry["score"].integer());
        AddPoints(world, room, entry["team_id"].text(), id, points, run.lastWinAt);
        // The flag drops the rival from later calls, so the points won before the loss have to be
        // added in this same pass.
        if (run.lost) world.db.Run("UPDATE entries SET failed = 1 WHERE room_id = ? AND player_id = ?", {room.id, id});
    }
}

std::vector<Entry> Standings(World& world, const Room& room, const std::string& teamId) {
    std::vector<Entry> entries;
    for (const Json& row : world.db.Rows(R"(
            SELECT people.*, score, set_at, start_level, failed, first_total, claimed_chests, claimed
            FROM entries JOIN people ON id = player_id
            WHERE room_id = ? AND entries.team_id = ? ORDER BY score DESC, set_at, entries.rowid)",
                                         {room.id, teamId})) {
        entries.push_back({Player::From(row), static_cast<int>(row["score"].integer()), row["set_at"].integer(), row});
    }
    return entries;
}

Room JoinSoloRoom(World& world, const EventSettings& event, const std::string& playerId, int stage, int startLevel) {
    // This comes before the check for an open window, so a finished room is returned as well until
    // its entry is claimed.
    if (const auto current = UnclaimedRoom(world, event, playerId)) return *current;
    auto room = GatheringRoom(world, event, playerId, stage);
    if (!room) {
        room = OpenRoom(world, event, stage);
        SeatRivals(world, *room);
    }
    AddEntry(world, *room, "", EnsurePlayer(world, playerId).id, world.now, startLevel);
    return *room;
}

int PointsOf(const Fields& body) { return body.Integer("score", 0, kMostPointsAtOnce); }

}  // namespace kio::backend
