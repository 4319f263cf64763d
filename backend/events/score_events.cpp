// The tournament, the badge run, the weekly contest and the other events of `scoreEvents`: points in a group,
// ranked when the window ends.
#include "events/room.h"
#include "http/router.h"
#include "routes.h"
#include "world.h"

namespace kio::backend {
namespace {

// The team columns come from the row that Standings keeps with the entry, and the premium data
// goes out whole instead of as the type at the present time.
Json WeeklyRow(const Entry& entry) {
    return Json::Object({{"id", entry.player.id},
                         {"name", entry.player.nickname},
                         {"icon", entry.player.icon},
                         {"premiumData", entry.player.PremiumData()},
                         {"score", entry.score},
                         {"set_date", IsoDate(entry.setAt)},
                         {"teamID", entry.row["team_id"]},
                         {"teamName", entry.row["team_name"]},
                         {"teamEmblem", entry.row["team_emblem"]}});
}

/// Its rows also carry the player's team and the season of the pass.
bool IsWeekly(const EventSettings& event) { return event.name == "weekly-contest"; }

// The rivals play first, so even a plain read may write their new points. No goal is passed, so
// their runs are not cut short by one.
Json Record(World& world, const Room& room) {
    AdvanceRivals(world, room);
    std::vector<Json> users;
    for (const Entry& entry : Standings(world, room)) {
        users.push_back(IsWeekly(*room.event) ? WeeklyRow(entry)
                                              : entry.Identity(world.now).With({{"score", entry.score}}));
    }
    return Json::Object({{"_id", room.id}, {"users", users}, {"endDate", IsoDate(room.endsAt)}});
}

// The handlers hold a reference to the event, so the settings must outlive the router.
void AddRoutes(Router& router, const EventSettings& event) {
    router.Get(event.name + "/get/*", [&event](World& world, const Request& request) {
        const auto room = UnclaimedRoom(world, event, RealPlayerId(request.PathId()));
        // After the window ends this still shows the final standings, until the player claims.
        return room ? Record(world, *room) : Json();
    });
    router.Get(event.name + "/join/*", [&event](World& world, const Request& request) {
        return Record(world, JoinSoloRoom(world, event, RealPlayerId(request.PathId())));
    });
    router.Post(event.name + "/add_score/*", [&event](World& world, const Request& request) {
        const std::string playerId = RealPlayerId(request.PathId());
        const int points = PointsOf(request.Body());
        const Room room = RequireUnclaimedRoom(world, event, playerId);
        // Points that arrive after the end are refused, so the ranking that claims rest on cannot
        // be moved by a late report.
        RequireRunning(world, room);
        AddPoints(world, room, "", playerId, points, world.now);
        return Record(world, room);
    });
    router.Get(event.name + "/claim/*", [&event](World& world, const Request& request) -> Response {
        const std::string playerId = RealPlayerId(request.PathId());
        const Room room = RequireUnclaimedRoom(world, event, playerId);
        // A ranking can change until the last moment, so unlike the races there is no early claim.
        Require(room.IsOverAt(world.now), Status::Conflict, "Event is not over");
        // Claiming has to come before the new join below: JoinSoloRoom returns an unclaimed room
        // if there is one, and would hand back the finished contest.
        MarkClaimed(world, room, "", playerId);
        // The weekly contest goes straight on to the next room and answers with its record; the
        // other events answer with nothing.
        if (!IsWeekly(event)) return {};
        return Record(world, JoinSoloRoom(world, event, playerId));
    });
}

}  // namespace

void AddScoreEventRoutes(Router& router, const Settings& settings) {
    for (const EventSettings& event : settings.scoreEvents) AddRoutes(router, event);
}

}  // namespace kio::backend
