#include "core/save/user_data_saver.h"

#include "core/log/jvx_debug.h"
#include "core/services/services.h"
#include "data/rules/rules.h"
#include "data/user/user.h"
#include "engine/base/log.h"
#include "platform/text/format.h"
#include "services/ads/ad_manager.h"
#include "services/analytics/analytics_manager.h"
#include "services/notifications/local_notification_controller.h"

namespace kio {
namespace {

Ref<UserDataSaver> saver;

void Save() {
    // Nothing is played during start-up. A fresh date would only let this record, perhaps a blank one, beat the
    // cloud's at the next start.
    User::SaveUser(false, User::isInitialized() ? User::SaveDate::Now : User::SaveDate::Unchanged);
}

}  // namespace

void UserDataSaver::Start() {
    if (Services::Provide(saver, this)) LocalNotificationController::CancelAllNotifications();
}

void UserDataSaver::OnPause(bool paused) {
    if (saver.get() != this) return;
    savedForPause_ = false;

    const char* flag = paused ? "True" : "False";
    // Ad networks pause and resume the game themselves.
    if (Services::adManager && Services::adManager->isAdPlaying()) {
        AnalyticsManager::LogCrashlytics(
            Format("OnApplicationPause: {0} called when ad is playing. Not saving user data.", flag));
        return;
    }
    AnalyticsManager::LogCrashlytics(Format("OnApplicationPause:{0}", flag));

    if (!paused) return LocalNotificationController::CancelAllNotifications();
    if (Rules::isInitialized) Guarded([] { LocalNotificationController::SetAllNotifications(); });
    Save();
    savedForPause_ = true;
}

void UserDataSaver::OnQuit() {
    if (saver.get() != this) return;
    JVXDebug::Log("OnApplicationQuit");
    // A pause comes before every quit, but saves nothing during an ad.
    if (!savedForPause_) Save();
}

}  // namespace kio
