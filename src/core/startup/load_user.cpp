#include "cloud/cloudsave/cloud_save.h"
#include "cloud/events/bunny_race.h"
#include "cloud/events/score_events.h"
#include "cloud/events/waters_path.h"
#include "cloud/social/social_manager.h"
#include "cloud/teams/teams_manager.h"
#include "core/startup/sdk_initializer.h"
#include "data/user/user.h"
#include "engine/base/log.h"
#include "services/analytics/analytics_manager.h"

namespace kio {
namespace {

Task<> ResetOnlineData() {
    for (const auto& event : ScoreEvents::All()) event.reset();
    BunnyRace::Reset();
    WatersPath::Reset();
    SocialManager::ResetData();
    return TeamsManager::Reset();
}

}  // namespace

Task<> SDKInitializer::LoadUser() {
    // Read before the request: a pause meanwhile saves, which would make the device's record look newer.
    const DateTime localSaveDate = User::cur().saveDate;
    const bool isSwitchPending = CloudSave::IsSwitchPending();

    AnalyticsManager::LogCrashlytics("Loading user from cloud.");
    std::shared_ptr<User> cloudUser;
    try {
        cloudUser = co_await CloudSave::LoadUserData();
    } catch (...) {
        Log::Exception(std::current_exception());
    }
    AnalyticsManager::LogCrashlytics("User loaded from cloud.");

    if (forceCloudUser || (cloudUser && (isSwitchPending || cloudUser->saveDate >= localSaveDate))) {
        // With none, the next use of the record reads the device's copy again.
        User::SetUser(cloudUser);
        User::SaveUser(true);
        forceCloudUser = false;
        co_await ResetOnlineData();
    } else if (std::exchange(isUserDeleted, false)) {
        co_await ResetOnlineData();
    }
}

}  // namespace kio
