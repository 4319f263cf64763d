/*
 * Serves the player and team rankings, each in a worldwide and a per-country form. AddRanking
 * turns one path and one ranking function into two GET routes, and the two handlers differ only in
 * the country they pass on. Selection, order and the row limit are left to the SQL, so the C++
 * only shapes the answer.
 */
#include "accounts/player.h"
#include "http/router.h"
#include "routes.h"
#include "world.h"

namespace kio::backend {
namespace {

/// A null country ranks the whole world.
Json BestPlayers(World& world, const Json& country) {
    std::vector<Json> ranking;
    // Equal levels fall back to the id, so ties come out in the same order on each request. People
    // without a nickname or a saved level are filtered out before the limit counts rows, so they
    // take no places.
    for (const Json& row : world.db.Rows(R"(
            SELECT * FROM people
            WHERE nickname IS NOT NULL AND saved_level IS NOT NULL AND (?1 IS NULL OR country = ?1)
            ORDER BY saved_level DESC, id LIMIT ?2)",
                                         {country, world.settings.leaderboardRows})) {
        const Player player = Player::From(row);
        const Json team =
            Json::Object({{"teamID", row["team_id"]}, {"teamName", row["team_name"]}, {"emblem", row["team_emblem"]}});
        const Json profile = Json::Object({{"nickname", player.nickname},
                                           {"icon", player.icon},
                                           {"lastPremiumData", player.PremiumData()},
                                           {"teamData", team}});
        ranking.push_back(Json::Object({{"deviceID", player.id},
                                        {"data", Json::Object({{"level", row["saved_level"]}})},
                                        {"socialData", profile}}));
    }
    return ranking;
}

Json BestTeams(World& world, const Json& country) {
    // The column aliases become the JSON keys of the answer, because Database::Rows names each
    // member after its column. Renaming an alias therefore changes what the client receives.
    return world.db.Rows(R"(
        SELECT id AS teamID, name AS teamName, emblem, score, member_count AS capacity FROM team_summaries
        WHERE ?1 IS NULL OR ranked_country = ?1 ORDER BY score DESC, created_at LIMIT ?2)",
                         {country, world.settings.leaderboardRows});
}

// The handlers capture `rank` by value, since they run long after this call has returned.
void AddRanking(Router& router, const std::string& path, Json (*rank)(World&, const Json&)) {
    router.Get(path + "_global", [rank](World& world, const Request&) { return rank(world, {}); });
    router.Get(path + "_country/*",
               [rank](World& world, const Request& request) { return rank(world, request.PathId()); });
}

}  // namespace

void AddLeaderboardRoutes(Router& router) {
    AddRanking(router, "leaderboards/get_leaderboard_players", BestPlayers);
    AddRanking(router, "leaderboards/get_leaderboard_teams", BestTeams);
}

}  // namespace kio::backend
