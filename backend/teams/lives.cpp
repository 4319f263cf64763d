/*
 * Runs the exchange of lives within a team. RequestLives opens a request, DonateLife adds donors
 * to it until it is full, and each gift to a real player becomes a row in lives that UseLife
 * deletes. What is left of a request is not stored but worked out from its donations, and both
 * sides hear of changes through pushes.
 */
#include "teams/lives.h"

#include "base/secrets.h"
#include "http/message.h"
#include "teams/team.h"
#include "world.h"

namespace kio::backend {
namespace {

/// Null when the player has no open request.
Json LifeRequestRecord(World& world, const Player& requester) {
    const Json request = world.db.Row("SELECT * FROM life_requests WHERE player_id = ?", {requester.id});
    if (request.isNull()) return {};
    const auto donators =
        world.db.Column("SELECT donator_id FROM donations WHERE requester_id = ? ORDER BY rowid", {requester.id});
    // A request for 5 lives with 2 donors has 3 left. The donors' ids have no foreign key, so one
    // who has left the team still counts.
    return Json::Object({{"date", IsoDate(request["date"].integer())},
                         {"requester", requester.Sender()},
                         {"totalAmount", request["total"]},
                         {"amountLeft", request["total"].integer() - std::ssize(donators)},
                         {"donators", donators}});
}

Json LifeRecord(const Json& id, const Player& sender, Millis date) {
    return Json::Object({{"lifeID", id}, {"sender", sender.Sender()}, {"date", IsoDate(date)}});
}

// The donations to the request go with it by the foreign key, so the next one starts from zero and
// earlier donors can give again.
void CloseRequest(World& world, const std::string& playerId) {
    world.db.Run("DELETE FROM life_requests WHERE player_id = ?", {playerId});
}

}  // namespace

void RequestLives(World& world, const Player& player) {
    const TeamSettings& rules = world.settings.teams;
    RequireRole(player, Role::Member);
    // The time is kept with the player because the request's row goes when its player leaves the
    // team. Leaving and joining again therefore does not shorten the cool-down.
    const Millis last = world.db.Value("SELECT life_requested_at FROM players WHERE id = ?", {player.id}).integer();
    // Strictly later, which agrees with AskForLives: it passes over teams where a rival asked
    // exactly one cool-down ago.
    Require(world.now > last + rules.lifeRequestCooldown, Status::TooManyRequests, "Life request is on cooldown");
    const Json held = world.db.Value("SELECT COUNT(*) FROM lives WHERE player_id = ?", {player.id});
    // With a limit of 0, a player may ask only when holding none.
    Require(held.integer() <= rules.heldLivesLimit, Status::Conflict, "User holds too many lives");

    // A player can have one row in life_requests, so the old one must go before the insert.
    CloseRequest(world, player.id);
    world.db.Run("INSERT INTO life_requests VALUES (?, ?, ?)", {player.id, rules.livesPerRequest, world.now});
    world.db.Run("UPDATE players SET life_requested_at = ? WHERE id = ?", {world.now, player.id});
    PushToTeam(world, player.teamId, "life_request", LifeRequestRecord(world, player));
}

void DonateLife(World& world, const Player& donator, const std::string& requesterId) {
    RequireRole(donator, Role::Member);
    Require(requesterId != donator.id, Status::Forbidden, "User cannot donate to their own request");
    const auto requester = FindPlayer(world, requesterId);
    // An unknown requester, one from another team and one without a request all give null here,
    // and so the same answer below.
    const Json open = requester && requester->teamId == donator.teamId ? LifeRequestRecord(world, *requester) : Json();
    Require(!open.isNull() && open["amountLeft"].integer() > 0, Status::NotFound, "Life request not found");
    // The key is the pair of requester and donor, so a second gift inserts nothing and is reported
    // as a conflict.
    const int added = world.db.Run("INSERT OR IGNORE INTO donations VALUES (?, ?)", {requesterId, donator.id});
    Require(added > 0, Status::Conflict, "User has already donated");
    world.db.Run("UPDATE members SET donations = donations + 1 WHERE player_id = ?", {donator.id});

    // A filled request stays, with its donors, until its requester asks again: a donor who did not hear the answer
    // reads there that the gift was taken.
    const Json request = LifeRequestRecord(world, *requester);
    PushToTeam(world, donator.teamId, "life_donated",
               Json::Object({{"lifeRequest", request}, {"donatorID", donator.id}}));
    // Rivals do not use lives. Storing none for them also keeps their held lives from reaching the
    // limit in RequestLives.
    if (requester->isRival) return;

    const std::string lifeId = NewId();
    world.db.Run("INSERT INTO lives VALUES (?, ?, ?, ?)", {lifeId, requesterId, donator.id, world.now});
    world.sessions.Push(requesterId, "life_received", LifeRecord(lifeId, donator, world.now));
}

void UseLife(World& world, const Player& player, const std::string& lifeId) {
    // Matching the player as well keeps one from using another's life, and deleting the row makes
    // it count once.
    const int used = world.db.Run("DELETE FROM lives WHERE id = ? AND player_id = ?", {lifeId, player.id});
    Require(used > 0, Status::NotFound, "Life not found");
}

Json LifeRequests(World& world, const std::string& teamId) {
    std::vector<Json> requests;
    // Filled requests are listed too, with nothing left to give.
    for (const Json& row : world.db.Rows(
             "SELECT people.* FROM life_requests JOIN people ON id = player_id WHERE team_id = ? ORDER BY date",
             {teamId})) {
        requests.push_back(LifeRequestRecord(world, Player::From(row)));
    }
    return requests;
}

Json ReceivedLives(World& world, const std::string& playerId) {
    std::vector<Json> lives;
    // A life outlasts its sender's account, and then comes from a nameless player.
    for (const Json& row : world.db.Rows(R"(
            SELECT people.*, lives.id AS life_id, date FROM lives LEFT JOIN people ON people.id = sender_id
            WHERE player_id = ? ORDER BY lives.rowid)",
                                         {playerId})) {
        lives.push_back(LifeRecord(row["life_id"], Player::From(row), row["date"].integer()));
    }
    return lives;
}

}  // namespace kio::backend
