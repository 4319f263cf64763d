// The tournament, the badge run and the weekly contest: points in a group, ranked when the window ends.
#include "events/room.h"
#include "http/router.h"
#include "routes.h"
#include "world.h"

namespace kio::backend {
namespace {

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

bool IsWeekly(const World& world, const EventSettings& event) { return &event == &world.settings.weeklyContest; }

Json Record(World& world, const Room& room) {
    AdvanceRivals(world, room);
    std::vector<Json> users;
    for (const Entry& entry : Standings(world, room)) {
        users.push_back(IsWeekly(world, *room.event) ? WeeklyRow(entry)
                                                     : entry.Identity(world.now).With({{"score", entry.score}}));
    }
    return Json::Object({{"_id", room.id}, {"users", users}, {"endDate", IsoDate(room.endsAt)}});
}

void AddRoutes(Router& router, const EventSettings& event) {
    router.Get(event.name + "/get/*", [&event](World& world, const Request& request) {
        const auto room = UnclaimedRoom(world, event, RealPlayerId(request.PathId()));
        return room ? Record(world, *room) : Json();
    });
    router.Get(event.name + "/join/*", [&event](World& world, const Request& request) {
        return Record(world, JoinSoloRoom(world, event, RealPlayerId(request.PathId())));
    });
    router.Post(event.name + "/add_score/*", [&event](World& world, const Request& request) {
        const std::string playerId = RealPlayerId(request.PathId());
        const int points = PointsOf(request.Body());
        const Room room = RequireUnclaimedRoom(world, event, playerId);
        RequireRunning(world, room);
        AddPoints(world, room, "", playerId, points, world.now);
        return Record(world, room);
    });
    router.Get(event.name + "/claim/*", [&event](World& world, const Request& request) -> Response {
        const std::string playerId = RealPlayerId(request.PathId());
        const Room room = RequireUnclaimedRoom(world, event, playerId);
        Require(room.IsOverAt(world.now), Status::Conflict, "Event is not over");
        MarkClaimed(world, room, "", playerId);
        if (!IsWeekly(world, event)) return {};
        return Record(world, JoinSoloRoom(world, event, playerId));
    });
}

}  // namespace

void AddScoreEventRoutes(Router& router, const Settings& settings) {
    AddRoutes(router, settings.tournament);
    AddRoutes(router, settings.badgeRun);
    AddRoutes(router, settings.weeklyContest);
}

}  // namespace kio::backend
