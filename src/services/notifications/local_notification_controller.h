#pragma once

#include <optional>
#include <string>

#include "engine/task/task.h"
#include "platform/time/date_time.h"

/// The reminders that the device shows while the game is away. They are all scheduled when it is paused and all
/// cancelled when it comes back, so none is ever out of date.
namespace kio::LocalNotificationController {

enum class RepeatType { Daily, Weekly };

/// 1 or 0 once the player has answered the request for permission.
inline constexpr const char* kPermissionKey = "notification_permission_granted";

/// Registers the channel, and cancels what an earlier run left.
void Init();
/// Asks the player for permission, unless they have answered before.
Task<> RegisterForNotifications();

void CancelAllNotifications();
/// Replaces every reminder. One that fails is reported, and the others are still scheduled.
void SetAllNotifications();
/// Nothing for a time that has passed. A UTC date is converted.
void SetNotification(std::string message, DateTime date, std::optional<RepeatType> repeatInterval = {});

}  // namespace kio::LocalNotificationController
