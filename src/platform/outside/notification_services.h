#pragma once

#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "platform/outside/outside_service.h"
#include "platform/time/date_time.h"

namespace kio {

/// Reminders that the device shows while the game is not in front.
class NotificationService : public OutsideService<NotificationService> {
public:
    enum class Permission { NotRequested, Allowed, Denied, DeniedDontAskAgain, Pending, BlockedForApp };
    enum class Importance { None = 0, Low = 2, Default = 3, High = 4 };
    enum class LockScreenVisibility { Secret = -1, Private = 0, Public = 1 };

    struct Channel {
        std::string id;
        std::string name;
        std::string description;
        std::string group;
        Importance importance = Importance::Default;
        bool canBypassDoNotDisturb = false;
        bool canShowBadge = false;
        bool lights = false;
        bool vibration = false;
        std::vector<int> vibrationPatternMilliseconds;
        LockScreenVisibility lockScreenVisibility = LockScreenVisibility::Private;
    };

    struct Notification {
        std::string title;
        std::string text;
        std::string smallIcon;
        std::string largeIcon;
        Color color;
        /// Local.
        DateTime fireTime;
        bool removedWhenTapped = false;
        bool shownInForeground = false;
        std::optional<TimeSpan> repeatInterval;
    };

    static std::unique_ptr<NotificationService> MakeStandIn();

    virtual void RegisterChannelGroup(std::string_view id, std::string_view name) = 0;
    virtual void RegisterChannel(const Channel& channel) = 0;
    virtual void Send(const Notification& notification, std::string_view channelId) = 0;
    virtual void CancelAll() = 0;
    /// Asks the player. Poll `permission` for the answer.
    virtual void RequestPermission() = 0;
    virtual Permission permission() const = 0;
};

/// Messages sent to the device from afar. The listeners may be called on any thread.
class PushService : public OutsideService<PushService> {
public:
    static std::unique_ptr<PushService> MakeStandIn();

    /// Registers the device.
    virtual void Subscribe(std::function<void(std::string token)> onToken,
                           std::function<void(std::string sender)> onMessage) = 0;
};

}  // namespace kio
