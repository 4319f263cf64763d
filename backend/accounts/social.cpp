/*
 * Reads and changes the public profile of a player: nickname, icon and country. The writing
 * handlers take the player from `deviceID` in the body and pass it through RealPlayerId, so
 * simulated players cannot be edited. CreateProfile adds the player when needed, while the other
 * two require a profile that already exists.
 */
#include "accounts/player.h"
#include "http/router.h"
#include "routes.h"
#include "teams/team.h"
#include "world.h"

namespace kio::backend {
namespace {

std::string Nickname(const Fields& body) { return body.Text("nickname", 3, 15); }
std::string Country(const Fields& body) { return body.Text("country", 0, kLongestCountry); }

/// A repeat answers the profile that exists, so a request whose answer was lost can be sent again.
Response CreateProfile(World& world, const Request& request) {
    const Fields body = request.Body();
    const Player player = EnsurePlayer(world, RealPlayerId(body.Id("deviceID")));
    // The test for a null nickname makes the first profile final: a repeat matches no row and
    // changes nothing. The fields of the body are still read on a repeat, so they must be valid
    // then too.
    world.db.Run("UPDATE players SET nickname = ?, icon = ?, country = ? WHERE id = ? AND nickname IS NULL",
                 {Nickname(body), body.Integer("icon", 0, kLastPicture), Country(body), player.id});
    return SocialData(world, player.id);
}

Response ChangeNickname(World& world, const Request& request) {
    const Fields body = request.Body();
    Player player = RequireProfile(world, RealPlayerId(body.Id("deviceID")));
    // The new nickname goes into the local copy as well, because Sender() below builds the message
    // from it. Without the exchange the team would see the old name as the sender.
    const std::string oldNickname = std::exchange(player.nickname, Nickname(body));
    world.db.Run("UPDATE players SET nickname = ?, nickname_changes = nickname_changes + 1 WHERE id = ?",
                 {player.nickname, player.id});
    // The message belongs to the same transaction as the rename, so an exception while posting it
    // undoes both.
    if (!player.teamId.empty()) {
        PostMessage(world, player, MessageType::ChangedNickname,
                    {{"sender", player.Sender()}, {"newNickname", player.nickname}, {"oldNickname", oldNickname}});
    }
    return {};
}

Response SetCountry(World& world, const Request& request) {
    const Fields body = request.Body();
    const Player player = RequireProfile(world, RealPlayerId(body.Id("deviceID")));
    world.db.Run("UPDATE players SET country = ? WHERE id = ?", {Country(body), player.id});
    return {};
}

}  // namespace

void AddSocialRoutes(Router& router) {
    router.Get("social/get/*",
               [](World& world, const Request& request) { return SocialData(world, RealPlayerId(request.PathId())); });
    router.Post("social/set_initial_social_data", CreateProfile);
    router.Post("social/change_nickname", ChangeNickname);
    router.Post("social/set_country", SetCountry);
}

}  // namespace kio::backend
