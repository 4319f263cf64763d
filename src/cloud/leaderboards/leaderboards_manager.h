#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cloud/config/service_configs.h"
#include "cloud/teams/team_records.h"
#include "engine/task/task.h"

namespace kio::inline Pellucor::inline Cloud::inline Leaderboards {

struct LeaderboardPlayerData {
    struct Data {
        int level = 0;

        void Fields(JsonFields& f);
    };

    struct SocialData {
        /// Empty for a player without a team.
        struct TeamData {
            std::string teamID;
            std::string teamName;
            std::optional<int> emblem;

            void Fields(JsonFields& f);
        };

        std::string nickname;
        int icon = 0;
        PremiumData lastPremiumData;
        TeamData teamData;

        void Fields(JsonFields& f);
    };

    std::string deviceID;
    Data data;
    SocialData socialData;

    void Fields(JsonFields& f);
};

struct LeaderboardTeamData : TeamIdentity {
    int score = 0;
    /// Shown as the member count.
    int capacity = 0;

    void Fields(JsonFields& f);
};

/// The best players and teams, best first; none when the request fails. Nothing is kept.
namespace LeaderboardsManager {

inline const LeaderboardsConfig& config() { return LeaderboardsConfig::Instance(); }

Task<std::optional<std::vector<LeaderboardPlayerData>>> GetLeaderboardPlayersGlobal();
Task<std::optional<std::vector<LeaderboardPlayerData>>> GetLeaderboardPlayersLocal(const std::string& country);
Task<std::optional<std::vector<LeaderboardTeamData>>> GetLeaderboardTeamsGlobal();
Task<std::optional<std::vector<LeaderboardTeamData>>> GetLeaderboardTeamsLocal(const std::string& country);

}  // namespace LeaderboardsManager

}  // namespace kio::inline Pellucor::inline Cloud::inline Leaderboards
