/*
 * Gives every back-end service a settings record of its own. Each type passes itself to the base
 * template, so each has a separate `Instance()`, with its own endpoint and time-out, read on first
 * use from the member of the cloud settings that `kName` gives. None of them declares `kEndpoint`,
 * so a missing member is a checked error at that first use.
 */
#pragma once

#include <string_view>

#include "cloud/config/cloud_config.h"

namespace kio::inline Pellucor::inline Cloud {

// `kName` is the lookup key, so renaming it means renaming the member in the settings too.
struct TimeProviderConfig : PellucorCloudServiceConfig<TimeProviderConfig> {
    static constexpr std::string_view kName = "TimeProviderConfig";
};

struct CloudSaveConfig : PellucorCloudServiceConfig<CloudSaveConfig> {
    static constexpr std::string_view kName = "CloudSaveConfig";
};

struct AnalyticsConfig : PellucorCloudServiceConfig<AnalyticsConfig> {
    static constexpr std::string_view kName = "AnalyticsConfig";
};

struct SocialConfig : PellucorCloudServiceConfig<SocialConfig> {
    static constexpr std::string_view kName = "SocialConfig";
};

struct LeaderboardsConfig : PellucorCloudServiceConfig<LeaderboardsConfig> {
    static constexpr std::string_view kName = "LeaderboardsConfig";
};

struct TeamsConfig : PellucorCloudServiceConfig<TeamsConfig> {
    static constexpr std::string_view kName = "TeamsConfig";
};

struct WeeklyContestConfig : PellucorCloudServiceConfig<WeeklyContestConfig> {
    static constexpr std::string_view kName = "WeeklyContestConfig";
};

struct WatersPathConfig : PellucorCloudServiceConfig<WatersPathConfig> {
    static constexpr std::string_view kName = "WatersPathConfig";
};

struct TournamentsConfig : PellucorCloudServiceConfig<TournamentsConfig> {
    static constexpr std::string_view kName = "TournamentsConfig";
};

struct TeamFestivalsConfig : PellucorCloudServiceConfig<TeamFestivalsConfig> {
    static constexpr std::string_view kName = "TeamFestivalsConfig";
};

struct DojoCupConfig : PellucorCloudServiceConfig<DojoCupConfig> {
    static constexpr std::string_view kName = "DojoCupConfig";
};

// This type is also a template argument of `EventService`, which sends the race's requests through
// it.
struct BunnyRaceConfig : PellucorCloudServiceConfig<BunnyRaceConfig> {
    static constexpr std::string_view kName = "BunnyRaceConfig";
};

struct BadgeRunConfig : PellucorCloudServiceConfig<BadgeRunConfig> {
    static constexpr std::string_view kName = "BadgeRunConfig";
};

}  // namespace kio::inline Pellucor::inline Cloud
