// The bunny race and the staged race across water. A racer's score is the levels won since joining, up to the goal.
#include <algorithm>

#include "events/room.h"
#include "http/router.h"
#include "routes.h"
#include "world.h"

namespace kio::backend {
namespace {

// Once this many racers have reached the goal, the race is decided and claims no longer wait for
// the window to end.
constexpr int kBunnyRacePlaces = 3;

/// A room as one of its racers finds it now.
struct Race {
    // The rivals play up to the present before a Race is read, so standings and finisher counts
    // taken through it are current. Their runs end at the goal.
    Race(World& in, const Room& of, const std::string& racerId) : world(in), room(of), playerId(racerId) {
        AdvanceRivals(world, room, room.goal());
    }

    // Reads the standings afresh, so it sees points added earlier in the same request. The player
    // must hold an entry in this room, as is the case for a room found by UnclaimedRoom.
    Entry Own() const {
        const auto entries = Standings(world, room);
        return *std::find_if(entries.begin(), entries.end(),
                             [&](const Entry& one) { return one.player.id == playerId; });
    }

    int64_t Finishers() const {
        return world.db.Value("SELECT COUNT(*) FROM entries WHERE room_id = ? AND score >= ?", {room.id, room.goal()})
            .integer();
    }

    /// Never goes back, and leaves a finisher's time alone: places are decided by it.
    void ReachLevel(int level) const {
        RequireRunning(world, room);
        const Entry own = Own();
        Require(!own.row["failed"].flag(), Status::Conflict, "User has failed this race");
        // For a racer who joined at level 40 with a goal of 10, level 47 scores 7, level 55 scores
        // 10 and level 38 scores 0.
        const int64_t score = std::clamp<int64_t>(level - own.row["start_level"].integer(), 0, room.goal());
        // AddPoints takes a difference and drops zero or less. With 7 stored, a late report worth
        // 5 gives -2 and changes nothing, so `set_at` keeps the time of the last gain.
        AddPoints(world, room, "", playerId, static_cast<int>(score) - own.score, world.now);
    }

    // An undecided race can be claimed only after its window. Once claimed, the entry is no longer
    // found by UnclaimedRoom, which frees the player to join another room.
    Response Claim(bool isDecided) const {
        Require(isDecided || room.IsOverAt(world.now), Status::Conflict, "Event is not over");
        MarkClaimed(world, room, "", playerId);
        return {};
    }

    World& world;
    Room room;
    std::string playerId;
};

// Refuses with NotFound when the player has no unclaimed entry in this event.
Race CurrentRace(World& world, const EventSettings& event, const Request& request) {
    const std::string playerId = RealPlayerId(request.PathId());
    return {world, RequireUnclaimedRoom(world, event, playerId), playerId};
}

/// The staged race's requests also name the room, so that a late one cannot touch the next stage.
Race NamedRace(World& world, const EventSettings& event, const Request& request, const Fields& fields) {
    const std::string roomId = fields.Id("gameId");
    const Race race = CurrentRace(world, event, request);
    Require(race.room.id == roomId, Status::NotFound, "Game not found");
    return race;
}

Json BunnyRecord(const Race& race) {
    std::vector<Json> users;
    for (const Entry& entry : Standings(race.world, race.room)) {
        const int64_t start = entry.row["start_level"].integer();
        // The level is rebuilt from the capped score: a racer who started at 40 with a goal of 10
        // is shown at 50 however far they play on.
        users.push_back(
            entry.Identity(race.world.now)
                .With(
                    {{"start_level", start}, {"cur_level", start + entry.score}, {"set_date", IsoDate(entry.setAt)}}));
    }
    return Json::Object({{"_id", race.room.id}, {"users", users}, {"endDate", IsoDate(race.room.endsAt)}});
}

// Rows come in the order of the standings, and `state` passes on the `failed` column as the
// database gives it.
Json WatersRecord(const Race& race) {
    std::vector<Json> players;
    for (const Entry& entry : Standings(race.world, race.room)) {
        const int64_t start = entry.row["start_level"].integer();
        players.push_back(entry.Identity(race.world.now)
                              .With({{"startLevel", start},
                                     {"curLevel", start + entry.score},
                                     {"state", entry.row["failed"]},
                                     {"setDate", IsoDate(entry.setAt)}}));
    }
    return Json::Object({{"roomId", race.room.id},
                         {"players", players},
                         {"endDate", IsoDate(race.room.endsAt)},
                         {"stage", race.room.stage}});
}

// The handlers keep a reference to the event, so the settings must outlive the router. `record`
// gives each race its own form of answer.
void AddEntryRoutes(Router& router, const EventSettings& event, Json (*record)(const Race&)) {
    router.Get(event.name + "/get/*", [&event, record](World& world, const Request& request) {
        const std::string playerId = RealPlayerId(request.PathId());
        const auto room = UnclaimedRoom(world, event, playerId);
        // A room whose window has ended still shows here until it is claimed. Without an unclaimed
        // room the answer is a JSON null.
        return room ? record({world, *room, playerId}) : Json();
    });
    router.Post(event.name + "/join/*", [&event, record](World& world, const Request& request) {
        const std::string playerId = RealPlayerId(request.PathId());
        const Fields body = request.Body();
        const int lastStage = static_cast<int>(event.goals.size()) - 1;
        // An event with one goal has only stage 0 and ignores the field; with five goals the stage
        // must lie in 0 to 4.
        const int stage = lastStage > 0 ? body.Integer("stage", 0, lastStage) : 0;
        // Joining comes first, so that the record includes the new entry. A player who still has
        // an unclaimed room gets that one back, with its old stage and start level.
        return record({world, JoinSoloRoom(world, event, playerId, stage, body.Integer("start_level", 1)), playerId});
    });
}

void AddBunnyRace(Router& router, const EventSettings& event) {
    AddEntryRoutes(router, event, BunnyRecord);
    router.Post(event.name + "/set_cur_level/*", [&event](World& world, const Request& request) {
        const int level = request.Body().Integer("cur_level", 1);
        const Race race = CurrentRace(world, event, request);
        race.ReachLevel(level);
        // The record reads the standings again, so it shows the points just added.
        return BunnyRecord(race);
    });
    router.Get(event.name + "/claim/*", [&event](World& world, const Request& request) {
        const Race race = CurrentRace(world, event, request);
        const Entry own = race.Own();
        // The game counts its own score from its own level, so a saved level makes up for a lost last report.
        const int64_t score = std::max<int64_t>(own.score, own.player.level - own.row["start_level"].integer());
        // Finishers counts all entries of the room, so after three of them a racer short of the
        // goal can claim too.
        return race.Claim(score >= race.room.goal() || race.Finishers() >= kBunnyRacePlaces);
    });
}

void AddWatersPath(Router& router, const EventSettings& event) {
    AddEntryRoutes(router, event, WatersRecord);
    router.Post(event.name + "/set_cur_level/*", [&event](World& world, const Request& request) {
        const Fields body = request.Body();
        const int level = body.Integer("level", 1);
        const Race race = NamedRace(world, event, request, body);
        race.ReachLevel(level);
        return WatersRecord(race);
    });
    // Failing sets the flag that makes ReachLevel refuse, and activating clears it; the score
    // stays as it was.
    for (const bool failed : {true, false}) {
        router.Get(event.name + (failed ? "/fail/*" : "/activate/*"),
                   [&event, failed](World& world, const Request& request) {
                       const Race race = NamedRace(world, event, request, request.Query());
                       RequireRunning(world, race.room);
                       world.db.Run("UPDATE entries SET failed = ? WHERE room_id = ? AND player_id = ?",
                                    {failed, race.room.id, race.playerId});
                       return WatersRecord(race);
                   });
    }
    router.Get(event.name + "/claim/*", [&event](World& world, const Request& request) {
        const Race race = NamedRace(world, event, request, request.Query());
        // A single finisher decides this race for the whole room, and a racer marked as failed
        // need not wait for one.
        return race.Claim(race.Finishers() > 0 || race.Own().row["failed"].flag());
    });
}

}  // namespace

void AddRaceRoutes(Router& router, const Settings& settings) {
    AddBunnyRace(router, settings.bunnyRace);
    AddWatersPath(router, settings.watersPath);
}

}  // namespace kio::backend
