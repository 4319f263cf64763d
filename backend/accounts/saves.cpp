/*
 * Stores, loads and deletes game saves, and links sign-in ids to players. Each request is first
 * reduced to a player id: the plain routes take it from the path through RealPlayerId, the
 * provider routes look it up through LinkedPlayer. A provider route therefore finds a player only
 * after Connect has stored the link. Save keeps the whole document and also copies a few of its
 * values into `players`, where rankings and gifts can use them without parsing it.
 */
#include "accounts/player.h"
#include "base/secrets.h"
#include "http/router.h"
#include "routes.h"
#include "teams/gifts.h"
#include "teams/membership.h"
#include "world.h"

namespace kio::backend {
namespace {

// `idName` has three uses: the query parameter of Connect, the key in the load answer and the
// provider value stored in `sign_ins`. Changing it would leave links already stored unfound.
struct Provider {
    const char* pathSuffix;
    const char* idName;
};

constexpr Provider kProviders[] = {{"FB", "faceID"}, {"Apple", "appleID"}};
constexpr int kBestPremiumType = 2;

Json SavedData(World& world, const std::string& playerId) {
    // The stored text was written by Save from an already parsed document, so value() counts on it
    // parsing again and throws if it does not.
    const Json text = world.db.Value("SELECT data FROM saves WHERE player_id = ?", {playerId});
    return text.isNull() ? Json() : Json::Parse(text.text()).value();
}

/// Names no sign-in id: the game stores those it is given, and would undo a sign-out on its next start.
Json LoadResult(World& world, const std::string& playerId) {
    return Json::Object({{"deviceID", playerId},
                         {"faceID", {}},
                         {"appleID", {}},
                         {"data", SavedData(world, playerId)},
                         {"socialData", SocialData(world, playerId)}});
}

/// Empty when the sign-in id is not linked.
std::string LinkedPlayer(World& world, const Provider& provider, const std::string& signInId) {
    // Without a matching row Value answers null, and the text of null is empty, which is how
    // callers recognise an id that is not linked.
    return world.db
        .Value("SELECT player_id FROM sign_ins WHERE provider = ? AND sign_in_id = ?", {provider.idName, signInId})
        .text();
}

bool HasSave(World& world, const std::string& playerId) {
    return world.db.Exists("SELECT 1 FROM saves WHERE player_id = ?", {playerId});
}

Response Save(World& world, const std::string& playerId, const Fields& save) {
    // Only a missing or null field takes the lowest value. Anything else goes through Integer with
    // the range, so a pass record without a premiumType counts as 0, while one that has it is read
    // with the bounds 0 and 2.
    const auto read = [](const Fields& record, std::string_view name, int least, int most) {
        return record.json()[name].isNull() ? least : record.Integer(name, least, most);
    };
    const Fields pass(save.json()["kioPassProgressV2"]);
    const int level = read(save, "level", 1, INT32_MAX);
    const int season = read(pass, "lastPlayedMonth", 0, INT32_MAX);
    const int premiumType = read(pass, "premiumType", 0, kBestPremiumType);

    // The player row has to exist first, because the UPDATE below changes nothing for an unknown
    // id and the level would be lost.
    EnsurePlayer(world, playerId);
    world.db.Run("INSERT OR REPLACE INTO saves VALUES (?, ?)", {playerId, save.json()});
    world.db.Run(
        "UPDATE players SET level = ?2, saved_level = ?2, season = ?3, premium_type = ?4, seen_at = ?5 WHERE id = ?1",
        {playerId, level, season, premiumType, world.now});
    // The player is read again after the UPDATE, so the gift code gets the season and premium type
    // of this save, not the earlier ones.
    GiveGiftForNewPass(world, FindPlayer(world, playerId).value());
    return {};
}

Response Connect(World& world, const Request& request, const Provider& provider) {
    const std::string playerId = RealPlayerId(request.PathId());
    const std::string signInId = request.Query().Id(provider.idName);
    // A sign-in id whose player has a save keeps its link, and the caller learns this from Found.
    // A link to a player without a save does not stop the request, so it can go on to the new
    // player.
    if (HasSave(world, LinkedPlayer(world, provider, signInId))) return Status::Found;

    EnsurePlayer(world, playerId);
    world.db.Run("INSERT OR REPLACE INTO sign_ins VALUES (?, ?, ?)", {provider.idName, signInId, playerId});
    return Status::Created;
}

Response Delete(World& world, const Request& request) {
    const std::string playerId = RealPlayerId(request.PathId());
    Require(IsSameSecret(request.Query().json()["key"].text(), world.settings.deleteKey), Status::Forbidden,
            "Invalid key");

    // Leaving the team needs the player's data, so it happens before the row is deleted. An
    // unknown id skips this step, the deletes then match nothing, and the answer is the same as
    // for a known one.
    if (const auto player = FindPlayer(world, playerId); player && !player->teamId.empty()) LeaveTeam(world, *player);
    world.db.Run("DELETE FROM players WHERE id = ?", {playerId});
    // LogEvent accepts events from devices that have no player row, so analytics needs a delete of
    // its own.
    world.db.Run("DELETE FROM analytics WHERE device_id = ?", {playerId});
    return {};
}

// The handlers keep a reference to `provider`, so it must outlive the router. The entries of
// kProviders do, being static; a local copy passed here would not.
void AddProviderRoutes(Router& router, const Provider& provider) {
    const std::string suffix = provider.pathSuffix + std::string("/*");
    // A link without a save still loads, with null data: after any other answer the game would never upload.
    router.Get("save/load" + suffix, [&provider](World& world, const Request& request) -> Response {
        const std::string playerId = LinkedPlayer(world, provider, request.PathId());
        if (playerId.empty()) return Status::NoContent;
        // With replaces the null that LoadResult put under this name, so the answer repeats just
        // the sign-in id that the caller sent.
        return LoadResult(world, playerId).With({{provider.idName, request.PathId()}});
    });
    router.Post("save/save" + suffix, [&provider](World& world, const Request& request) {
        const std::string playerId = LinkedPlayer(world, provider, request.PathId());
        // An unlinked id is refused here because there is no player to store the save under; a
        // load answers the same case with NoContent.
        Require(!playerId.empty(), Status::NotFound, "User not found");
        return Save(world, playerId, request.Body());
    });
    router.Post("save/connect" + suffix,
                [&provider](World& world, const Request& request) { return Connect(world, request, provider); });
}

}  // namespace

void AddSaveRoutes(Router& router) {
    router.Get("save/load/*", [](World& world, const Request& request) -> Response {
        const std::string playerId = RealPlayerId(request.PathId());
        if (!HasSave(world, playerId)) return Status::NoContent;
        return LoadResult(world, playerId);
    });
    router.Post("save/save/*", [](World& world, const Request& request) {
        return Save(world, RealPlayerId(request.PathId()), request.Body());
    });
    router.Get("save/delete/*", Delete);
    for (const Provider& provider : kProviders) AddProviderRoutes(router, provider);
}

}  // namespace kio::backend
