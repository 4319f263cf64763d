/*
 * Puts a whole team in an event room and acts there for one of its members. The first member to
 * join enters the team with part of its simulated members, and a new room also gets rival teams.
 * Building a TeamRoom advances the simulated players, so what is read through it afterwards is
 * current. The team's total lives in `room_teams` and the members' shares in `entries`, both
 * changed through AddPoints.
 */
#include "events/team_room.h"

#include <algorithm>

#include "http/message.h"
#include "teams/team.h"
#include "world.h"

namespace kio::backend {
namespace {

constexpr int kActiveRivalsPercent = 70;

// Looks only at the team, so it also finds a room in which the player has no entry yet.
std::optional<Room> LastRoomOfTeam(World& world, const EventSettings& event, const std::string& teamId) {
    return Room::From(event, world.db.Row(R"(
        SELECT rooms.* FROM room_teams JOIN rooms ON id = room_id
        WHERE team_id = ? AND event = ? ORDER BY ends_at DESC LIMIT 1)",
                                          {teamId, event.name}));
}

/// Answers how many of the team's simulated members take part, which is at most `most`.
int64_t SeatTeam(World& world, const Room& room, const Json& team, int64_t most) {
    // The team's row has to be there before points are added, since AddPoints only updates it.
    world.db.Run("INSERT INTO room_teams (room_id, team_id, name, emblem, set_at) VALUES (?, ?, ?, ?, ?)",
                 {room.id, team["id"], team["name"], team["emblem"], world.now});
    const auto rivals = world.db.Column(
        "SELECT player_id FROM members JOIN rivals USING (player_id) WHERE team_id = ? "
        "ORDER BY random() LIMIT ?",
        {team["id"], most});
    for (const Json& id : rivals) AddEntry(world, room, team["id"].text(), id, world.now);
    // The count can be below `most` when the team has fewer simulated members.
    return std::ssize(rivals);
}

/// The opponents field no more players than the team itself, so that a small team stands a chance.
void SeatRivalTeams(World& world, const Room& room, int64_t players) {
    // Picks teams without real members that are not yet in a room of this event's window, so a
    // team plays in one room at a time.
    for (const Json& team : world.db.Rows(R"(
            SELECT * FROM team_summaries WHERE real_members = 0 AND id NOT IN
                (SELECT team_id FROM room_teams JOIN rooms ON id = room_id WHERE event = ? AND ends_at = ?)
            ORDER BY random() LIMIT ?)",
                                          {room.event->name, room.endsAt, room.rivalSeats()})) {
        SeatTeam(world, room, team, players);
    }
}

Room EnterTeam(World& world, const EventSettings& event, const std::string& teamId) {
    const auto gathering =
        Room::From(event, world.db.Row(R"(
        SELECT rooms.* FROM rooms JOIN room_teams ON room_id = id WHERE event = ? AND ends_at = ?
        GROUP BY id HAVING COUNT(*) < ? ORDER BY opened_at LIMIT 1)",
                                       {event.name, RequireOpenWindow(world, event), event.seats[0]}));
    const Room room = gathering ? *gathering : OpenRoom(world, event, 0);
    const Json team = RequireTeam(world, teamId);
    const int64_t realMembers = team["real_members"].integer();
    // Rounds up: of 10 members with 3 real, 7 are simulated, and (490 + 99) / 100 gives 5. A
    // single simulated member still counts as 1, and none gives 0.
    const int64_t active = ((team["member_count"].integer() - realMembers) * kActiveRivalsPercent + 99) / 100;
    // The team is seated before its rivals because this number, 3 + 5 = 8 in that case, limits the
    // size of theirs.
    const int64_t players = realMembers + SeatTeam(world, room, team, active);
    if (!gathering) SeatRivalTeams(world, room, players);
    return room;
}

}  // namespace

// Once the team's last goal is reached, the simulated players of the whole room stand still.
// Without goals they play on until the window ends.
TeamRoom::TeamRoom(World& world, const Room& room, const Player& player) : world_(world), room_(room), player_(player) {
    if (!IsGoalReached()) AdvanceRivals(world, room);
}

// The player's own unclaimed entry comes first, even in a finished room. Otherwise the team's last
// room counts while its window is open, also for a member who has not joined.
std::optional<TeamRoom> TeamRoom::Current(World& world, const EventSettings& event, const Player& player) {
    if (const auto unclaimed = UnclaimedRoom(world, event, player.id, player.teamId)) {
        return TeamRoom(world, *unclaimed, player);
    }
    const auto last = LastRoomOfTeam(world, event, player.teamId);
    if (!last || last->IsOverAt(world.now)) return std::nullopt;
    return TeamRoom(world, *last, player);
}

// Falls back to the team's last finished room, so that a member without an entry can still
// complete it and a second claim meets the conflict in MarkClaimed.
TeamRoom TeamRoom::Latest(World& world, const EventSettings& event, const Player& player) {
    if (const auto current = Current(world, event, player)) return *current;
    const auto last = LastRoomOfTeam(world, event, player.teamId);
    Require(last.has_value(), Status::NotFound, "Team is not in this event");
    return {world, *last, player};
}

TeamRoom TeamRoom::Join(World& world, const EventSettings& event, const Player& player) {
    const auto current = Current(world, event, player);
    // EnterTeam runs only when no current room is found, so later members join their team's room.
    const TeamRoom joined = current ? *current : TeamRoom(world, EnterTeam(world, event, player.teamId), player);
    AddEntry(world, joined.room_, player.teamId, player.id, world.now);
    return joined;
}

void TeamRoom::Contribute(int points) const {
    RequireRunning(world_, room_);
    const auto barred = Barred();
    Require(std::none_of(barred.begin(), barred.end(), [&](const Json& id) { return id.text() == player_.id; }),
            Status::Forbidden, "User has contributed to another team");
    // Points for a full bar are dropped without an error, and no entry is made for them.
    if (IsGoalReached()) return;
    // A member may contribute without having joined. AddPoints only updates rows, so without an
    // entry the team's total would grow while nobody was credited.
    AddEntry(world_, room_, player_.teamId, player_.id, world_.now);
    AddPoints(world_, room_, player_.teamId, player_.id, points, world_.now);
}

void TeamRoom::ClaimChest(int index) const {
    const int target = room_.event->goals.at(index);
    const Json own = Own();
    // The total must have passed the target after the player's first points. With 120 at that
    // time, a target of 100 is refused, and one of 300 is earned when the total reaches 300.
    // Without an entry `first_total` reads as null and the claim is refused.
    Require(
        own["first_total"].isInteger() && own["first_total"].integer() < target && Team()["total"].integer() >= target,
        Status::Forbidden, "Chest is not earned");
    // A completed entry can claim no more chests, so chests have to be claimed before Complete.
    Require(!own["claimed"].flag() && !(own["claimed_chests"].integer() >> index & 1), Status::Conflict,
            "Already claimed");
    world_.db.Run(
        "UPDATE entries SET claimed_chests = claimed_chests | 1 << ? WHERE room_id = ? AND team_id = ? AND player_id = "
        "?",
        {index, room_.id, player_.teamId, player_.id});
}

void TeamRoom::Complete() const {
    // Before the end, only a contributor to a full bar may complete; after it, any member of the
    // team may.
    Require(room_.IsOverAt(world_.now) || (IsGoalReached() && Own()["first_total"].isInteger()), Status::Conflict,
            "Event is not over");
    // A member who never joined gets an entry here, as MarkClaimed needs a row to mark.
    AddEntry(world_, room_, player_.teamId, player_.id, world_.now);
    MarkClaimed(world_, room_, player_.teamId, player_.id);
}

Json TeamRoom::Team() const {
    return world_.db.Row("SELECT * FROM room_teams WHERE room_id = ? AND team_id = ?", {room_.id, player_.teamId});
}

std::vector<Entry> TeamRoom::Contributors() const {
    auto entries = Standings(world_, room_, player_.teamId);
    // `first_total` is set with the first points, so this drops those who joined but never scored.
    std::erase_if(entries, [](const Entry& entry) { return entry.row["first_total"].isNull(); });
    return entries;
}

std::vector<Json> TeamRoom::Barred() const {
    // Finds current members who scored for another team in the same window. An entry without
    // points bars nobody.
    return world_.db.Column(R"(
        SELECT DISTINCT player_id FROM members JOIN entries USING (player_id) JOIN rooms ON id = room_id
        WHERE members.team_id = ?1 AND entries.team_id != ?1 AND event = ?2 AND ends_at = ?3 AND score > 0)",
                            {player_.teamId, room_.event->name, room_.endsAt});
}

bool TeamRoom::IsGoalReached() const {
    const auto& goals = room_.event->goals;
    // The last goal is taken as the highest, so the targets must be in rising order. An event
    // without goals is never complete by this test.
    return !goals.empty() && Team()["total"].integer() >= goals.back();
}

Json TeamRoom::Own() const {
    return world_.db.Row("SELECT * FROM entries WHERE room_id = ? AND team_id = ? AND player_id = ?",
                         {room_.id, player_.teamId, player_.id});
}

}  // namespace kio::backend
