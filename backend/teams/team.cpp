/*
 * Checks who may act on a team, builds the JSON views of it and passes events on to its members.
 * ChatRecord and the two details records call RequireTeam first, so an unknown id is refused
 * before anything else is gathered. PostMessage and AnnouncePresence write to the database and
 * then use PushToTeam, which only queues the event in the sessions; it goes out when the pushes
 * are sent.
 */
#include "teams/team.h"

#include "http/message.h"
#include "teams/gifts.h"
#include "teams/lives.h"
#include "world.h"

namespace kio::backend {
namespace {

std::vector<Json> MemberRows(World& world, const std::string& teamId) {
    return world.db.Rows("SELECT * FROM people WHERE team_id = ? ORDER BY seniority", {teamId});
}

// The part of a member that all three team views share. The details views add the level and more
// on top.
Json MemberRecord(const Player& member) {
    return member.Sender().With({{"role", static_cast<int>(member.role)}, {"icon", member.icon}});
}

Json KickedIds(World& world, const std::string& teamId) {
    return world.db.Column("SELECT player_id FROM kicks WHERE team_id = ? ORDER BY rowid", {teamId});
}

// Both details records start from these fields, so a change here reaches members and outsiders
// alike.
Json Details(const Json& team) {
    return Json::Object({{"teamID", team["id"]},
                         {"teamName", team["name"]},
                         {"description", team["description"]},
                         {"emblem", team["emblem"]},
                         {"isClosed", team["is_closed"].flag()},
                         {"requiredLevel", team["required_level"]}});
}

}  // namespace

Json RequireTeam(World& world, const std::string& teamId) {
    const Json team = world.db.Row("SELECT * FROM team_summaries WHERE id = ?", {teamId});
    Require(!team.isNull(), Status::NotFound, "Team not found");
    return team;
}

void RequireMembership(const Player& player, const std::string& teamId) {
    // A player without a team has an empty teamId. Without the first test, an empty requested id
    // would match it and pass.
    Require(!teamId.empty() && player.teamId == teamId, Status::Forbidden, "User is not in this team");
}

void RequireRole(const Player& player, Role least) {
    Require(!player.teamId.empty(), Status::Forbidden, "User is not in a team");
    // Roles compare by rank, so the order of the Role values matters: asking for Member lets a
    // Leader through too.
    Require(player.role >= least, Status::Forbidden, "User's role does not allow this");
}

std::vector<Player> Members(World& world, const std::string& teamId) {
    std::vector<Player> members;
    for (const Json& row : MemberRows(world, teamId)) members.push_back(Player::From(row));
    return members;
}

// Goes to the whole team, including the member who caused the event. Push ignores those who are
// not online, so they see a missed message only when they next load the chat.
void PushToTeam(World& world, const std::string& teamId, std::string_view event, const Json& data) {
    for (const Json& id : world.db.Column("SELECT player_id FROM members WHERE team_id = ?", {teamId})) {
        world.sessions.Push(id.text(), event, data);
    }
}

// The team is read from the author as passed in, so that value must still carry the teamId of the
// team to be told.
void PostMessage(World& world, const Player& author, MessageType type, Json::Members data, const Player* subject) {
    const Json message = Json::Object(
        {{"date", IsoDate(world.now)}, {"message_type", static_cast<int>(type)}, {"data", Json::Object(data)}});
    // The whole message is stored as JSON, so the chat later shows just what was pushed. With no
    // subject, the author fills that column as well.
    world.db.Run("INSERT INTO messages (team_id, author_id, subject_id, message) VALUES (?, ?, ?, ?)",
                 {author.teamId, author.id, subject ? subject->id : author.id, message});
    // Trims the chat to its newest messages. The OFFSET skips the rows to keep, and LIMIT -1 means
    // no limit in SQLite. If 50 are kept and the insert above made 51, only the oldest goes.
    world.db.Run(R"(DELETE FROM messages WHERE id IN
                    (SELECT id FROM messages WHERE team_id = ? ORDER BY id DESC LIMIT -1 OFFSET ?))",
                 {author.teamId, world.settings.teams.keptMessages});
    PushToTeam(world, author.teamId, "team_message", message);
}

void AnnouncePresence(World& world, const std::string& playerId, std::string_view event) {
    world.db.Run("UPDATE players SET seen_at = ? WHERE id = ?", {world.now, playerId});
    // An id without a player updates no row above and pushes nothing here.
    if (const auto player = FindPlayer(world, playerId)) {
        PushToTeam(world, player->teamId, event, Json::Object({{"deviceID", playerId}}));
    }
}

Json JoinRequestRecord(const Player& requester, Millis date) {
    return Json::Object({{"date", IsoDate(date)}, {"requester", requester.Sender()}});
}

Json ChatRecord(World& world, const std::string& teamId) {
    const Json team = RequireTeam(world, teamId);
    std::vector<Json> members, messages, joinRequests;
    for (const Player& member : Members(world, teamId)) members.push_back(MemberRecord(member));
    for (const Json& text : world.db.Column("SELECT message FROM messages WHERE team_id = ? ORDER BY id", {teamId})) {
        // The column holds JSON as text. Parsing it nests the messages as objects instead of
        // sending quoted strings.
        messages.push_back(Json::Parse(text.text()).value());
    }
    // Both tables have a team_id, so the filter must name join_requests: it picks the team asked
    // for, not the one the requester belongs to. Each row also carries the request's date beside
    // the player's columns.
    for (const Json& row : world.db.Rows(R"(
            SELECT people.*, date FROM join_requests JOIN people ON people.id = player_id
            WHERE join_requests.team_id = ? ORDER BY date)",
                                         {teamId})) {
        joinRequests.push_back(JoinRequestRecord(Player::From(row), row["date"].integer()));
    }
    return Json::Object({{"teamID", teamId},
                         {"teamName", team["name"]},
                         {"emblem", team["emblem"]},
                         {"created_at", IsoDate(team["created_at"].integer())},
                         {"members", members},
                         {"messages", messages},
                         {"lifeRequests", LifeRequests(world, teamId)},
                         {"joinRequests", joinRequests},
                         {"premiumPurchasedMessages", Gifts(world, teamId)},
                         {"kickedMemberIDs", KickedIds(world, teamId)},
                         {"country", team["country"]}});
}

Json OwnDetailsRecord(World& world, const std::string& teamId) {
    const Json team = RequireTeam(world, teamId);
    std::vector<Json> members, online;
    // Goes through the raw rows instead of Members because donations and seen_at are read straight
    // from them.
    for (const Json& row : MemberRows(world, teamId)) {
        const Player member = Player::From(row);
        members.push_back(MemberRecord(member).With({{"level", member.level},
                                                     {"donations", row["donations"]},
                                                     {"lastSeen", IsoDate(row["seen_at"].integer())}}));
        if (world.sessions.IsOnline(member.id)) online.emplace_back(member.id);
    }
    const Json details =
        Details(team).With({{"created_at", IsoDate(team["created_at"].integer())}, {"members", members}});
    return Json::Object({{"team", details}, {"onlineDeviceIDs", online}});
}

// Unlike the members' view, this one is flat, without a "team" wrapper, and tells neither when
// members were last seen nor who is online.
Json FoundDetailsRecord(World& world, const std::string& teamId) {
    const Json team = RequireTeam(world, teamId);
    std::vector<Json> members;
    for (const Player& member : Members(world, teamId)) {
        members.push_back(MemberRecord(member).With({{"level", member.level}}));
    }
    return Details(team).With(
        {{"kickedMemberIDs", KickedIds(world, teamId)}, {"members", members}, {"total_donations", team["donations"]}});
}

}  // namespace kio::backend
