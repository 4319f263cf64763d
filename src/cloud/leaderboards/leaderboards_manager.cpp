/*
 * Fetches the four leaderboards, for players and teams, worldwide or by country, and describes how
 * their rows are read. Each request turns the server's answer straight into a list of rows, and
 * nothing is cached between calls.
 */
#include "cloud/leaderboards/leaderboards_manager.h"

#include "cloud/transport/answers.h"
#include "platform/text/strings.h"

namespace kio::inline Pellucor::inline Cloud::inline Leaderboards {

void LeaderboardPlayerData::Data::Fields(JsonFields& f) { f("level", level); }

void LeaderboardPlayerData::SocialData::TeamData::Fields(JsonFields& f) {
    f("teamID", teamID);
    f("teamName", teamName);
    f("emblem", emblem);
}

void LeaderboardPlayerData::SocialData::Fields(JsonFields& f) {
    f("nickname", nickname);
    f("icon", icon);
    f("lastPremiumData", lastPremiumData);
    f("teamData", teamData);
}

void LeaderboardPlayerData::Fields(JsonFields& f) {
    // The id is the one field a row cannot do without; the name, level and team may be absent.
    f.Required("deviceID", deviceID);
    f("data", data);
    f("socialData", socialData);
}

void LeaderboardTeamData::Fields(JsonFields& f) {
    // The team's identity is read by the base, so a row carries it at the same level as its score
    // and capacity.
    TeamIdentity::Fields(f);
    f("score", score);
    f("capacity", capacity);
}

namespace LeaderboardsManager {

using Players = std::vector<LeaderboardPlayerData>;
using TeamRows = std::vector<LeaderboardTeamData>;

Task<std::optional<Players>> GetLeaderboardPlayersGlobal() {
    return AwaitRecord<Players>(config().Get("get_leaderboard_players_global"));
}

Task<std::optional<Players>> GetLeaderboardPlayersLocal(const std::string& country) {
    // The country becomes part of the path, so it is encoded to keep a space or slash from
    // changing the route.
    return AwaitRecord<Players>(config().Get("get_leaderboard_players_country/" + PercentEncode(country)));
}

Task<std::optional<TeamRows>> GetLeaderboardTeamsGlobal() {
    return AwaitRecord<TeamRows>(config().Get("get_leaderboard_teams_global"));
}

Task<std::optional<TeamRows>> GetLeaderboardTeamsLocal(const std::string& country) {
    return AwaitRecord<TeamRows>(config().Get("get_leaderboard_teams_country/" + PercentEncode(country)));
}

}  // namespace LeaderboardsManager

}  // namespace kio::inline Pellucor::inline Cloud::inline Leaderboards
