// The team festival, in which a team fills a bar of chests, and the team cup, in which teams are ranked.
#include "events/team_room.h"
#include "http/router.h"
#include "routes.h"
#include "teams/team.h"
#include "world.h"

namespace kio::backend {
namespace {

Json ContributorRow(const World& world, const Entry& entry) {
    return entry.Identity(world.now).With({{"score", entry.score}, {"set_date", IsoDate(entry.setAt)}});
}

// Builds the answer from the player's own team: its contributors in the order of their scores, the
// members barred from contributing, and the bar's total beside its targets.
Json FestivalRecord(World& world, const TeamRoom& festival) {
    const auto& targets = festival.room().event->goals;
    std::vector<Json> contributors;
    for (const Entry& entry : festival.Contributors()) {
        std::vector<Json> chests;
        for (int chest = 0; chest < std::ssize(targets); ++chest) {
            // Claimed chests are the bits of one integer, with chest 0 lowest: a value of 5 lists
            // chests 0 and 2.
            if (entry.row["claimed_chests"].integer() >> chest & 1) chests.emplace_back(chest);
        }
        // The total at a player's first points decides which chests they can earn, as ClaimChest
        // accepts only targets above it. `completed` is the claimed flag of the entry.
        contributors.push_back(ContributorRow(world, entry)
                                   .With({{"claimed_chests", chests},
                                          {"team_score_when_first_contributed", entry.row["first_total"]},
                                          {"completed", entry.row["claimed"].flag()}}));
    }
    const Json team = festival.Team();
    return Json::Object({{"_id", festival.room().id},
                         {"teamID", team["team_id"]},
                         {"contributors", contributors},
                         {"not_contributors", festival.Barred()},
                         {"totalScore", team["total"]},
                         {"endDate", IsoDate(festival.room().endsAt)},
                         {"targets", std::vector<Json>(targets.begin(), targets.end())}});
}

Json CupTeam(const Json& team) {
    return Json::Object({{"teamID", team["team_id"]},
                         {"teamName", team["name"]},
                         {"emblem", team["emblem"]},
                         {"totalScore", team["total"]}});
}

// Contributors are listed for the player's own team only, which appears both as `myTeam` and in
// its place among all teams of the room.
Json CupRecord(World& world, const TeamRoom& cup) {
    std::vector<Json> contributors, teams;
    for (const Entry& entry : cup.Contributors()) contributors.push_back(ContributorRow(world, entry));
    // Equal totals are ranked by the earlier `set_at`, then by the order in which the teams were
    // seated.
    for (const Json& team : world.db.Rows(
             "SELECT * FROM room_teams WHERE room_id = ? ORDER BY total DESC, set_at, rowid", {cup.room().id})) {
        teams.push_back(CupTeam(team).With({{"set_date", IsoDate(team["set_at"].integer())}}));
    }
    const Json own = cup.Team();
    return Json::Object(
        {{"_id", cup.room().id},
         {"myTeam", CupTeam(own).With({{"contributors", contributors}, {"not_contributors", cup.Barred()}})},
         {"teams", teams},
         {"totalScore", own["total"]},
         {"endDate", IsoDate(cup.room().endsAt)}});
}

// The body names both player and team, and the membership check ties them together, so a request
// cannot act for a team that the player is not in. Later steps use the team of the returned
// player.
Player RequireMember(World& world, const Fields& body) {
    const std::string teamId = body.Id("teamID");
    const Player player = RequireProfile(world, RealPlayerId(body.Id("deviceID")));
    RequireMembership(player, teamId);
    return player;
}

// Both team events share these routes and differ in the record function. The event is held by
// reference and must outlive the router.
void AddRoutes(Router& router, const EventSettings& event, Json (*record)(World&, const TeamRoom&)) {
    router.Get(event.name + "/get/*", [&event, record](World& world, const Request& request) {
        const auto player = FindPlayer(world, RealPlayerId(request.PathId()));
        // An unknown player gets a null answer here, as does one whose team has no current room;
        // the posts below refuse instead.
        const auto room = player ? TeamRoom::Current(world, event, *player) : std::nullopt;
        return room ? record(world, *room) : Json();
    });
    router.Post(event.name + "/join", [&event, record](World& world, const Request& request) {
        return record(world, TeamRoom::Join(world, event, RequireMember(world, request.Body())));
    });
    router.Post(event.name + "/contribute", [&event, record](World& world, const Request& request) {
        const Fields body = request.Body();
        // Finding the room also advances its simulated members, so the bar may already be full
        // when these points are counted.
        const TeamRoom room = TeamRoom::Latest(world, event, RequireMember(world, body));
        // Nothing is added once the last goal is reached, yet the request still succeeds and
        // answers with the current record.
        room.Contribute(PointsOf(body));
        return record(world, room);
    });
    router.Post(event.name + "/complete", [&event](World& world, const Request& request) {
        // Latest also finds a room whose window has ended, which is when the cup can be completed,
        // as it ranks teams to the end.
        TeamRoom::Latest(world, event, RequireMember(world, request.Body())).Complete();
        return Response();
    });
}

}  // namespace

void AddTeamEventRoutes(Router& router, const Settings& settings) {
    const EventSettings& festival = settings.teamFestival;
    AddRoutes(router, festival, FestivalRecord);
    AddRoutes(router, settings.dojoCup, CupRecord);
    router.Post(festival.name + "/claim_chest", [&festival](World& world, const Request& request) {
        const Fields body = request.Body();
        // The index must name an existing target: with five goals it runs from 0 to 4. ClaimChest
        // uses it both to look up the target and as a bit position.
        const int chest = body.Integer("chestIndex", 0, static_cast<int>(festival.goals.size()) - 1);
        TeamRoom::Latest(world, festival, RequireMember(world, body)).ClaimChest(chest);
        return Response();
    });
}

}  // namespace kio::backend
