/*
 * Carries out what changes a team's membership: founding, joining, asking to join, leaving,
 * kicking and changes of role. The public functions check the rules first and then write through a
 * few shared helpers, which check little themselves. The Player values are snapshots, so after a
 * write they still show the old team and role, and several messages depend on that. The members
 * table has one row per player, which limits everyone to one team.
 */
#include "teams/membership.h"

#include "base/secrets.h"
#include "http/message.h"
#include "teams/team.h"
#include "world.h"

namespace kio::backend {
namespace {

void RequireNoTeam(const Player& player) {
    Require(player.teamId.empty(), Status::Conflict, "User is already in a team");
}

void RequireFreeSeat(World& world, const Json& team) {
    Require(team["member_count"].integer() < world.settings.teams.capacity, Status::Conflict, "Team is full");
}

/// Answers whether the team is closed.
bool RequireAdmissible(World& world, const Player& player, const std::string& teamId) {
    const Json team = RequireTeam(world, teamId);
    RequireNoTeam(player);
    Require(!world.db.Exists("SELECT 1 FROM kicks WHERE team_id = ? AND player_id = ?", {teamId, player.id}),
            Status::Forbidden, "User was kicked from this team");
    Require(player.level >= team["required_level"].integer(), Status::Forbidden, "User's level is too low");
    RequireFreeSeat(world, team);
    return team["is_closed"].flag();
}

// Callers check the player's role first. Two players without a team both have an empty teamId and
// would pass here as team mates.
Player RequireTeamMate(World& world, const Player& player, const std::string& memberId) {
    const auto member = FindPlayer(world, memberId);
    Require(member && member->teamId == player.teamId, Status::NotFound, "Member not found");
    return *member;
}

void AddMember(World& world, const std::string& playerId, const std::string& teamId, Role role) {
    // Requests to other teams go as well, so that no leader can later accept someone who already
    // has a team.
    world.db.Run("DELETE FROM join_requests WHERE player_id = ?", {playerId});
    world.db.Run("INSERT INTO members (player_id, team_id, role) VALUES (?, ?, ?)",
                 {playerId, teamId, static_cast<int>(role)});
}

// The foreign keys also remove the member's life request and unclaimed gifts, while lives already
// received stay.
void RemoveMember(World& world, const Player& member) {
    world.db.Run("DELETE FROM members WHERE player_id = ?", {member.id});
}

Player TakeJoinRequest(World& world, const Player& leader, const std::string& requesterId) {
    // Only a request to the leader's own team matches. Deleting it at once means that it can be
    // answered a single time.
    const int found =
        world.db.Run("DELETE FROM join_requests WHERE team_id = ? AND player_id = ?", {leader.teamId, requesterId});
    Require(found > 0, Status::NotFound, "Join request not found");
    return RequireProfile(world, requesterId);
}

void ChangeRole(World& world, const Player& changer, const Player& member, Role role) {
    world.db.Run("UPDATE members SET role = ? WHERE player_id = ?", {static_cast<int>(role), member.id});
    // The member still carries the role from before the update, and comparing it with the new one
    // tells a promotion from a demotion.
    PostMessage(
        world, changer, role > member.role ? MessageType::Promotion : MessageType::Demotion,
        {{"role", static_cast<int>(role)}, {"changerMember", changer.Sender()}, {"changedMember", member.Sender()}},
        &member);
}

}  // namespace

std::string CreateTeam(World& world, const Player& founder, const std::string& name, int emblem,
                       const TeamTerms& terms) {
    RequireNoTeam(founder);
    Require(terms.requiredLevel <= founder.level, Status::BadRequest, "Required level is above the user's level");
    const std::string teamId = NewId();
    // The team goes in before its leader, whose row refers to it. Its country stays null, and
    // team_summaries then uses the leader's.
    world.db.Run("INSERT INTO teams VALUES (?, ?, ?, ?, ?, ?, NULL, ?)",
                 {teamId, name, terms.description, emblem, terms.isClosed, terms.requiredLevel, world.now});
    AddMember(world, founder.id, teamId, Role::Leader);
    return teamId;
}

void EditTeam(World& world, const Player& leader, const TeamTerms& terms) {
    RequireRole(leader, Role::Leader);
    // A leader who inherited a team may stand below its required level, and may keep it.
    const int64_t current = RequireTeam(world, leader.teamId)["required_level"].integer();
    // At level 40, the leader of a team that requires 100 may keep 100 or go down to 80, but not
    // up to 120.
    Require(terms.requiredLevel <= leader.level || terms.requiredLevel <= current, Status::BadRequest,
            "Required level is above the user's level");
    world.db.Run("UPDATE teams SET description = ?, is_closed = ?, required_level = ? WHERE id = ?",
                 {terms.description, terms.isClosed, terms.requiredLevel, leader.teamId});
}

// Takes the player by value because it sets the new team in its own copy; the caller's player is
// unchanged.
void JoinTeam(World& world, Player player, const std::string& teamId) {
    Require(!RequireAdmissible(world, player, teamId), Status::Forbidden, "Team is closed");
    // Set before the message is posted, which is then written by a player who belongs to the team.
    player.teamId = teamId;
    AddMember(world, player.id, teamId, Role::Member);
    PostMessage(world, player, MessageType::Join, {{"sender", player.Sender()}, {"icon", player.icon}});
}

void RequestToJoin(World& world, const Player& player, const std::string& teamId) {
    Require(RequireAdmissible(world, player, teamId), Status::Conflict, "Team is open");
    // The key is the pair of team and player, so one can ask several teams but each of them once
    // at a time.
    const int added =
        world.db.Run("INSERT OR IGNORE INTO join_requests VALUES (?, ?, ?)", {teamId, player.id, world.now});
    Require(added > 0, Status::Conflict, "User has already requested to join this team");
    PushToTeam(world, teamId, "join_request", JoinRequestRecord(player, world.now));
}

void AcceptJoinRequest(World& world, const Player& leader, const std::string& requesterId) {
    RequireRole(leader, Role::Leader);
    const auto known = FindPlayer(world, requesterId);
    // A player who is not found passes this check and is refused by TakeJoinRequest, unless a
    // request exists.
    Require(!known || known->teamId.empty(), Status::Conflict, "User to be accepted is already in a team");
    const Player requester = TakeJoinRequest(world, leader, requesterId);
    // Seats are counted now, since the team may have filled up after the request was made.
    RequireFreeSeat(world, RequireTeam(world, leader.teamId));

    AddMember(world, requester.id, leader.teamId, Role::Member);
    PostMessage(world, leader, MessageType::AcceptedToTeam,
                {{"accepterMember", leader.Sender()},
                 {"acceptedMember", requester.Sender()},
                 {"acceptedMemberIcon", requester.icon}},
                &requester);
    // The new member gets the team's chat with the news.
    world.sessions.Push(requester.id, "accepted_to_team", ChatRecord(world, leader.teamId));
}

void RejectJoinRequest(World& world, const Player& leader, const std::string& requesterId) {
    RequireRole(leader, Role::Leader);
    const Player requester = TakeJoinRequest(world, leader, requesterId);
    PostMessage(world, leader, MessageType::RejectedJoinRequest,
                {{"rejecterMember", leader.Sender()}, {"rejectedMember", requester.Sender()}}, &requester);
    world.sessions.Push(requester.id, "rejected_join_request", Json::Object({{"teamID", leader.teamId}}));
}

void LeaveTeam(World& world, const Player& player) {
    RequireRole(player, Role::Member);
    // Real players come before rivals, whatever their role, then the higher role, then the one who
    // joined first. A real plain member thus inherits ahead of a rival who is co-leader.
    const Json heir = world.db.Row(
        "SELECT * FROM people WHERE team_id = ? AND id != ? ORDER BY is_rival, role DESC, seniority LIMIT 1",
        {player.teamId, player.id});
    // The heir is promoted while the old leader is still a member, so the team is not without a
    // leader in between.
    if (!heir.isNull() && player.role == Role::Leader) ChangeRole(world, player, Player::From(heir), Role::Leader);
    PostMessage(world, player, MessageType::Leave, {{"sender", player.Sender()}});
    RemoveMember(world, player);
    // With an heir the team lives on; what follows is for a team whose last member has left.
    if (!heir.isNull()) return;

    // Those waiting must be read and told before the team is deleted, because its join requests
    // are deleted with it.
    for (const Json& id : world.db.Column("SELECT player_id FROM join_requests WHERE team_id = ?", {player.teamId})) {
        world.sessions.Push(id.text(), "rejected_join_request", Json::Object({{"teamID", player.teamId}}));
    }
    world.db.Run("DELETE FROM teams WHERE id = ?", {player.teamId});
}

void KickMember(World& world, const Player& kicker, const std::string& memberId) {
    RequireRole(kicker, Role::CoLeader);
    const Player member = RequireTeamMate(world, kicker, memberId);
    // A co-leader can kick plain members, and a leader co-leaders too. Nobody can kick themselves,
    // as their role is not below their own.
    Require(member.role < kicker.role, Status::Forbidden, "User's role does not allow this");
    RemoveMember(world, member);
    // RequireAdmissible looks for this row and then refuses both joining and asking to join.
    world.db.Run("INSERT INTO kicks VALUES (?, ?)", {kicker.teamId, member.id});
    PostMessage(world, kicker, MessageType::Kicked,
                {{"kickerMember", kicker.Sender()}, {"kickedMember", member.Sender()}}, &member);
    // Sent to the member directly, who is no longer in the team by now.
    world.sessions.Push(member.id, "kicked_from_team", Json::Object({{"teamID", kicker.teamId}}));
}

void PromoteMember(World& world, const Player& leader, const std::string& memberId) {
    RequireRole(leader, Role::Leader);
    const Player member = RequireTeamMate(world, leader, memberId);
    Require(member.role == Role::Member, Status::Conflict, "Member cannot be promoted");
    const Json coLeaders = world.db.Value("SELECT COUNT(*) FROM members WHERE team_id = ? AND role = ?",
                                          {leader.teamId, static_cast<int>(Role::CoLeader)});
    // With a limit of 2 the third promotion is refused, and with 0 the first.
    Require(coLeaders.integer() < world.settings.teams.coLeaders, Status::Conflict, "Co-leader limit reached");
    ChangeRole(world, leader, member, Role::CoLeader);
}

void DemoteMember(World& world, const Player& leader, const std::string& memberId) {
    RequireRole(leader, Role::Leader);
    const Player member = RequireTeamMate(world, leader, memberId);
    // A leader who names themselves is refused here too, so the team cannot lose its leader this
    // way.
    Require(member.role == Role::CoLeader, Status::Conflict, "Member cannot be demoted");
    ChangeRole(world, leader, member, Role::Member);
}

}  // namespace kio::backend
