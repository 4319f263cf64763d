/*
 * Turns the posts under "teams/" into calls on the team functions. Apart from login, each route
 * passes through one wrapper that checks the socket id, loads the player and insists on a
 * logged-in socket before its handler runs. A client therefore opens its socket, logs in with the
 * id it was handed, and only then uses the rest. Handlers answer with a record or rows, or just
 * act and leave the response empty.
 */
#include "http/router.h"
#include "routes.h"
#include "teams/gifts.h"
#include "teams/lives.h"
#include "teams/membership.h"
#include "teams/team.h"
#include "world.h"

namespace kio::backend {
namespace {

constexpr int kLongestName = 100;
constexpr int kLongestText = 500;

/// A team request from a player whose socket is logged in.
struct Call {
    World& world;
    Player player;
    Fields body;

    /// Notes the level that the request carries.
    const Player& PlayerAtLevel() {
        // Changes both this copy and the stored row, so code that reads either one sees the same
        // level.
        player.level = body.Integer("level", 1);
        world.db.Run("UPDATE players SET level = ? WHERE id = ?", {player.level, player.id});
        return player;
    }

    // The client names the team it believes it is in. If the player has since left or moved, the
    // request is refused instead of being answered for another team.
    std::string OwnTeamId() const {
        RequireMembership(player, body.Id("teamID"));
        return player.teamId;
    }

    TeamTerms Terms() const {
        return {body.Text("description", 0, kLongestText), body.Flag("isClosed"), body.Integer("requiredLevel", 0)};
    }
};

// A deviceID alone is not enough: the request must also carry the socketID that Open sent to that
// player's current socket. Being logged in is not checked here, because LogIn relies on this too.
Player RequireSocketOwner(World& world, const Fields& body) {
    const std::string id = body.Id("deviceID");
    Require(world.sessions.HasSocket(id, body.json()["socketID"].text()), Status::Unauthorized, "Invalid socket");
    return RequireProfile(world, id);
}

Response LogIn(World& world, const Request& request) {
    const Player player = RequireSocketOwner(world, request.Body());
    // Only a second login on the same socket is refused. A new socket starts logged out, so
    // reconnecting works.
    Require(!world.sessions.IsOnline(player.id), Status::Conflict, "Already logged in");
    // Must come before the announcement, which reaches online members only, so that players in a
    // team receive their own "online" event too.
    world.sessions.LogIn(player.id);
    AnnouncePresence(world, player.id, "online");
    return {};
}

// Lists the newest teams the player could enter at once. With a capacity of 30, a team of 30 is
// left out and one of 29 stays; a required level of 20 hides the team from level 19 but not from
// level 20. Teams that kicked the player are skipped.
Response LatestOpenTeams(Call& call) {
    const TeamSettings& rules = call.world.settings.teams;
    return Json(call.world.db.Rows(R"(
        SELECT id AS teamID, name AS teamName, emblem, member_count FROM team_summaries
        WHERE NOT is_closed AND required_level <= ? AND member_count < ?
          AND id NOT IN (SELECT team_id FROM kicks WHERE player_id = ?)
        ORDER BY created_at DESC LIMIT ?)",
                                   {call.body.Integer("level", 1), rules.capacity, call.player.id, rules.listRows}));
}

// Finds the text anywhere in the name and puts shorter names first, as the closer match: "cat"
// lists "Cats" before "Black cats". Score decides between equal lengths. Closed and full teams
// appear as well.
Response FindTeams(Call& call) {
    return Json(call.world.db.Rows(R"(
        SELECT id AS teamID, name AS teamName, emblem, member_count FROM team_summaries
        WHERE instr(lower(name), lower(?)) ORDER BY length(name), score DESC LIMIT ?)",
                                   {call.body.Text("search", 0, kLongestText), call.world.settings.teams.listRows}));
}

Response Create(Call& call) {
    return ChatRecord(call.world,
                      CreateTeam(call.world, call.PlayerAtLevel(), call.body.Text("teamName", 3, kLongestName),
                                 call.body.Integer("emblem", 0, kLastPicture), call.Terms()));
}

Response Join(Call& call) {
    JoinTeam(call.world, call.PlayerAtLevel(), call.body.Id("teamID"));
    // JoinTeam works on its own copy of the player, so call.player does not show the new team. The
    // id comes from the request instead.
    return ChatRecord(call.world, call.body.Id("teamID"));
}

void SendMessage(Call& call) {
    // Any role will do, but the player must be in a team, since PostMessage writes to the
    // author's.
    RequireRole(call.player, Role::Member);
    PostMessage(call.world, call.player, MessageType::Chat,
                {{"sender", call.player.Sender()}, {"message", call.body.Text("message", 1, kLongestText)}});
}

void SetCountry(Call& call) {
    RequireRole(call.player, Role::Leader);
    // The team comes from the player's record, not from the request, so leaders can change only
    // their own.
    call.world.db.Run("UPDATE teams SET country = ? WHERE id = ?",
                      {call.body.Text("country", 0, kLongestCountry), call.player.teamId});
}

}  // namespace

void AddTeamRoutes(Router& router) {
    const auto answer = [&](const std::string& name, std::function<Response(Call&)> handler) {
        // The router keeps this function after AddTeamRoutes has returned, so the handler is
        // captured by copy.
        router.Post("teams/" + name, [handler](World& world, const Request& request) {
            const Fields body = request.Body();
            Call call{world, RequireSocketOwner(world, body), body};
            Require(world.sessions.IsOnline(call.player.id), Status::Unauthorized, "Not logged in");
            return handler(call);
        });
    };
    const auto act = [&](const std::string& name, std::function<void(Call&)> action) {
        answer(name, [action](Call& call) {
            action(call);
            return Response();
        });
    };
    // Serves actions that take a player and one id. idName is the body field holding that id:
    // "donate_life" reads "requesterID" and passes it to DonateLife.
    const auto actOn = [&](const std::string& name, const char* idName,
                           void (*action)(World&, const Player&, const std::string&)) {
        act(name, [=](Call& call) { action(call.world, call.player, call.body.Id(idName)); });
    };

    // Registered directly, because the wrapper would demand the login that this route performs.
    router.Post("teams/login", LogIn);

    answer("get_latest_open_teams", LatestOpenTeams);
    answer("find_teams", FindTeams);
    answer("get_team_details", [](Call& call) { return FoundDetailsRecord(call.world, call.body.Id("teamID")); });
    answer("get_my_team_details", [](Call& call) { return OwnDetailsRecord(call.world, call.OwnTeamId()); });
    answer("get_my_team_chat", [](Call& call) { return ChatRecord(call.world, call.OwnTeamId()); });
    answer("create_team", Create);
    answer("join_team", Join);

    act("request_to_join_closed_team",
        [](Call& call) { RequestToJoin(call.world, call.PlayerAtLevel(), call.body.Id("teamID")); });
    act("edit_team", [](Call& call) { EditTeam(call.world, call.PlayerAtLevel(), call.Terms()); });
    act("leave_team", [](Call& call) { LeaveTeam(call.world, call.player); });
    act("request_life", [](Call& call) { RequestLives(call.world, call.player); });
    act("set_level", [](Call& call) { call.PlayerAtLevel(); });
    act("send_team_message", SendMessage);
    act("set_team_country", SetCountry);

    actOn("accept_join_request", "memberID", AcceptJoinRequest);
    actOn("reject_join_request", "memberID", RejectJoinRequest);
    actOn("kick_member", "memberID", KickMember);
    actOn("promote_member", "memberID", PromoteMember);
    actOn("demote_member", "memberID", DemoteMember);
    actOn("donate_life", "requesterID", DonateLife);
    actOn("use_donated_life", "lifeID", UseLife);
    actOn("claim_member_premium_purchased_reward", "messageID", ClaimGift);
}

}  // namespace kio::backend
