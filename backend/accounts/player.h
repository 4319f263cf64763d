#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/clock.h"
#include "base/json.h"

namespace kio::backend {

struct World;

constexpr std::string_view kRivalIdPrefix = "simulated-";
constexpr int kLongestCountry = 32;
constexpr int kLastPicture = 999;  ///< The highest index of an icon or emblem.

enum class Role { Member = 0, CoLeader = 1, Leader = 2 };

/// A player, real or simulated, as the database held it when it was read.
struct Player {
    /// Reads a row of the view `people`.
    static Player From(const Json& row);

    /// {season, premiumType}
    Json PremiumData() const;
    /// The type of the pass if it is of the running season, else 0.
    int PremiumTypeAt(Millis now) const { return season == SeasonAt(now) ? premiumType : 0; }
    /// {deviceID, nickname, lastPremiumData}: how team records name a player.
    Json Sender() const;

    std::string id;
    bool hasProfile;
    bool isRival;
    std::string nickname;  ///< A stand-in while there is no profile.
    int icon;
    int level;
    int season;
    int premiumType;
    std::string teamId;  ///< Empty without a team.
    Role role;
};

std::optional<Player> FindPlayer(World& world, const std::string& id);
/// Adds the player if the id is new.
Player EnsurePlayer(World& world, const std::string& id);
/// Refuses an id without a profile.
Player RequireProfile(World& world, const std::string& id);

/// Passes the id of a caller through, refusing that of a simulated player.
std::string RealPlayerId(std::string id);

/// The player's profile as the game reads it, or null.
Json SocialData(World& world, const std::string& id);

}  // namespace kio::backend
