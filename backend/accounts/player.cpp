/*
 * Turns rows of the view `people` into Player values and gives the other services their ways to
 * look a player up. The lookups differ in how they treat a missing player: one answers nothing,
 * one adds a row and one refuses. A Player is a copy of what was read, so changing it writes
 * nothing back, and a later update in the database does not show in it.
 */
#include "accounts/player.h"

#include "base/secrets.h"
#include "http/message.h"
#include "teams/lives.h"
#include "world.h"

namespace kio::backend {

Player Player::From(const Json& row) {
    const auto number = [&](std::string_view column) { return static_cast<int>(row[column].integer()); };
    const std::string id = row["id"].text();
    const bool hasProfile = row["nickname"].isText();
    return {.id = id,
            .hasProfile = hasProfile,
            .isRival = row["is_rival"].flag(),
            .nickname = hasProfile ? row["nickname"].text() : "Player " + Digest(id).substr(0, 4),
            .icon = number("icon"),
            .level = number("level"),
            .season = number("season"),
            .premiumType = number("premium_type"),
            .teamId = row["team_id"].text(),
            .role = static_cast<Role>(number("role"))};
}

Json Player::PremiumData() const { return Json::Object({{"season", season}, {"premiumType", premiumType}}); }

Json Player::Sender() const {
    return Json::Object({{"deviceID", id}, {"nickname", nickname}, {"lastPremiumData", PremiumData()}});
}

std::optional<Player> FindPlayer(World& world, const std::string& id) {
    const Json row = world.db.Row("SELECT * FROM people WHERE id = ?", {id});
    if (row.isNull()) return std::nullopt;
    return Player::From(row);
}

Player EnsurePlayer(World& world, const std::string& id) {
    // OR IGNORE leaves a known player's row as it is, its seen_at included. Reading back through
    // FindPlayer serves new and known ids alike, and value() relies on the view showing the row.
    world.db.Run("INSERT OR IGNORE INTO players (id, seen_at) VALUES (?, ?)", {id, world.now});
    return FindPlayer(world, id).value();
}

Player RequireProfile(World& world, const std::string& id) {
    const auto player = FindPlayer(world, id);
    Require(player && player->hasProfile, Status::NotFound, "User not found");
    return *player;
}

std::string RealPlayerId(std::string id) {
    Require(!id.starts_with(kRivalIdPrefix), Status::Forbidden, "This id belongs to a simulated player");
    return id;
}

// The row is kept beside the Player because several members come from columns that Player does not
// carry. A null life_requested_at reads as 0 and is sent as "1970-01-01T00:00:00.000Z".
Json SocialData(World& world, const std::string& id) {
    const Json row = world.db.Row("SELECT * FROM people WHERE id = ? AND nickname IS NOT NULL", {id});
    if (row.isNull()) return {};
    const Player player = Player::From(row);
    const Json teamData = Json::Object({
        {"teamID", row["team_id"]},
        {"lastLifeRequestDate", IsoDate(row["life_requested_at"].integer())},
        {"receivedLifes", ReceivedLives(world, id)},
        {"teamIDsOfJoinRequested",
         world.db.Column("SELECT team_id FROM join_requests WHERE player_id = ? ORDER BY rowid", {id})},
    });
    return Json::Object({{"nickname", player.nickname},
                         {"icon", player.icon},
                         {"lastPremiumData", player.PremiumData()},
                         {"teamData", teamData},
                         {"nicknameChangeCount", row["nickname_changes"]},
                         {"country", row["country"]}});
}

}  // namespace kio::backend
