/*
 * Hands a gift to a buyer's team mates and keeps track of who may still claim it. A gift is one
 * row in gifts plus one in unclaimed_gifts for each team mate entitled to it, and claiming deletes
 * that row.
 */
#include "teams/gifts.h"

#include "base/secrets.h"
#include "http/message.h"
#include "teams/team.h"
#include "world.h"

namespace kio::backend {
namespace {

constexpr Millis kShownFor = 31 * kDay;

Json GiftRecord(World& world, const Json& id) {
    const Json gift = world.db.Row(
        "SELECT gifts.*, nickname FROM gifts JOIN players ON players.id = buyer_id WHERE gifts.id = ?", {id});
    return Json::Object(
        {{"date", IsoDate(gift["date"].integer())},
         {"messageID", id},
         {"deviceID", gift["buyer_id"]},
         {"premiumType", gift["premium_type"]},
         {"claimableDeviceIDs", world.db.Column("SELECT player_id FROM unclaimed_gifts WHERE gift_id = ?", {id})},
         {"nickname", gift["nickname"]}});
}

}  // namespace

void GiveGiftForNewPass(World& world, const Player& buyer) {
    if (buyer.PremiumTypeAt(world.now) == 0) return;
    // The update tests and records in one step. A first pass of type 1 changes the row, the same
    // save again does not, and type 2 in the same season does once more.
    const int isNew = world.db.Run(
        "UPDATE players SET gifted_season = ?2, gifted_type = ?3 "
        "WHERE id = ?1 AND (gifted_season != ?2 OR gifted_type < ?3)",
        {buyer.id, buyer.season, buyer.premiumType});
    // A buyer without a team has the pass marked too, so joining a team later brings no gift for
    // it.
    if (!isNew || buyer.teamId.empty()) return;

    const std::string id = NewId();
    world.db.Run("INSERT INTO gifts VALUES (?, ?, ?, ?, ?)",
                 {id, buyer.teamId, buyer.id, buyer.premiumType, world.now});
    // Whoever is in the team now is entitled, and later members are not.
    world.db.Run("INSERT INTO unclaimed_gifts SELECT ?, player_id FROM members WHERE team_id = ? AND player_id != ?",
                 {id, buyer.teamId, buyer.id});
    PushToTeam(world, buyer.teamId, "premium_purchased", GiftRecord(world, id));
}

void ClaimGift(World& world, const Player& player, const std::string& giftId) {
    // The deleted row is the claim itself, so a second try finds nothing.
    const int claimed =
        world.db.Run("DELETE FROM unclaimed_gifts WHERE gift_id = ? AND player_id = ?", {giftId, player.id});
    Require(claimed > 0, Status::NotFound, "No reward to claim");
}

Json Gifts(World& world, const std::string& teamId) {
    std::vector<Json> gifts;
    for (const Json& id : world.db.Column("SELECT id FROM gifts WHERE team_id = ? AND date > ? ORDER BY rowid",
                                          {teamId, world.now - kShownFor})) {
        gifts.push_back(GiftRecord(world, id));
    }
    return gifts;
}

}  // namespace kio::backend
