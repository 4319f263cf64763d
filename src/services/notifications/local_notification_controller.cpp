/*
 * Puts reminders on the device through its notification service. `Init` takes effect once and has
 * to come before `SetNotification`, which sends to the channel that `Init` registers. The
 * permission request is separate: its answer is kept in the preferences, and `SetNotification`
 * does not look at it. Reminder times are handled as local time.
 */
#include "services/notifications/local_notification_controller.h"

#include <utility>

#include "engine/task/wait.h"
#include "platform/outside/notification_services.h"
#include "platform/storage/prefs.h"
#include "platform/text/format.h"
#include "platform/time/clock.h"
#include "services/analytics/analytics_manager.h"
#include "services/reporting_errors.h"

namespace kio::LocalNotificationController {
namespace {

using Permission = NotificationService::Permission;

constexpr const char* kGroupId = "Main";
// Registration and `Send` must name the same channel.
constexpr const char* kChannelId = "channel_id";
constexpr Color iconColor{1, 1, 1, 1};

bool isInitialized = false;

}  // namespace

void Init() {
    if (std::exchange(isInitialized, true)) return;
    ReportingErrors("Failed to initialize local notifications. Got exception: ", [] {
        AnalyticsManager::LogCrashlytics("Initializing local notifications");
        NotificationService& service = NotificationService::Get();
        // The group comes first, since the channel refers to it by id.
        service.RegisterChannelGroup(kGroupId, "Main notifications");
        service.RegisterChannel({.id = kChannelId,
                                 .name = "Default Channel",
                                 .description = "Generic notifications",
                                 .group = kGroupId,
                                 .importance = NotificationService::Importance::Default,
                                 .canBypassDoNotDisturb = false,
                                 .canShowBadge = true,
                                 .lights = true,
                                 .vibration = true,
                                 .vibrationPatternMilliseconds = {500, 500, 500},
                                 .lockScreenVisibility = NotificationService::LockScreenVisibility::Public});
        CancelAllNotifications();
    });
}

Task<> RegisterForNotifications() {
    // A stored 0 counts too, so a player who refused is not asked again.
    if (Prefs::HasKey(kPermissionKey)) {
        JVXDebug::Log("Notification permission already granted or rejected previously");
        co_return;
    }
    JVXDebug::Log("Requesting notification permission");
    NotificationService& service = NotificationService::Get();
    // The answer may come later, so the loop checks the status until it is no longer pending.
    service.RequestPermission();
    while (service.permission() == Permission::Pending) co_await WaitFrames(kNoHost);

    const Permission status = service.permission();
    // NotRequested leaves no key, so a later call asks again.
    if (status != Permission::NotRequested) {
        // Allowed gives 1, the default for a key not yet set; other answers give 0.
        Prefs::SetInt(kPermissionKey, status == Permission::Allowed ? Prefs::GetInt(kPermissionKey, 1) : 0);
        Prefs::Save();
    }
    JVXDebug::Log("Permission request status: " + EnumName(status));
}

void CancelAllNotifications() { NotificationService::Get().CancelAll(); }

void SetNotification(std::string message, DateTime date, std::optional<RepeatType> repeatInterval) {
    // Converted before the comparison with the local clock: at UTC+2, 12:00 UTC is 14:00, still
    // ahead at 13:00, though 12:00 would seem past.
    if (date.kind() == DateKind::Utc) date = date.ToLocal();
    if (date <= Clock::Now()) return;

    std::optional<TimeSpan> interval;
    // Without a repeat type the interval stays empty and the reminder fires once.
    if (repeatInterval) interval = TimeSpan::FromDays(*repeatInterval == RepeatType::Weekly ? 7 : 1);
    NotificationService::Get().Send({.title = "Kio Duro",
                                     .text = message,
                                     .smallIcon = "icon_0",
                                     .largeIcon = "icon_1",
                                     .color = iconColor,
                                     .fireTime = date,
                                     .removedWhenTapped = true,
                                     .shownInForeground = false,
                                     .repeatInterval = interval},
                                    kChannelId);
    JVXDebug::Log(Format("Setting notification for {0}: {1}", date, message));
}

}  // namespace kio::LocalNotificationController
