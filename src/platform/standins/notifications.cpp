// The stand-ins for local notifications and push messages.
#include "platform/json/json_fields.h"
#include "platform/outside/notification_services.h"
#include "platform/standins/presenter.h"
#include "platform/standins/stand_in.h"
#include "platform/text/enum_names.h"

namespace kio {
namespace {

// Sending, cancelling and registering channels leave nothing but a record. The permission is the
// one state kept here, and it moves from NotRequested through Pending to the script's or the
// player's answer.
class LocalNotifications final : public NotificationService {
public:
    void RegisterChannelGroup(std::string_view id, std::string_view name) override {
        standIn_.Record("RegisterChannelGroup", {{"id", id}, {"name", name}});
        // Thrown after the record, so the journal shows the call that failed. Of the calls in this
        // class, this is the one that can be scripted to throw.
        standIn_.ThrowIfScripted("startError");
    }

    void RegisterChannel(const Channel& channel) override {
        standIn_.Record("RegisterChannel", {{"id", channel.id},
                                            {"name", channel.name},
                                            {"description", channel.description},
                                            {"group", channel.group},
                                            {"importance", EnumName(channel.importance)},
                                            {"canBypassDoNotDisturb", channel.canBypassDoNotDisturb},
                                            {"canShowBadge", channel.canShowBadge},
                                            {"lights", channel.lights},
                                            {"vibration", channel.vibration},
                                            {"vibrationPattern", ToJson(channel.vibrationPatternMilliseconds)},
                                            {"lockScreenVisibility", EnumName(channel.lockScreenVisibility)}});
    }

    void Send(const Notification& notification, std::string_view channelId) override {
        // A notification without a repeat interval is recorded with 0 `repeatDays`, one that
        // repeats weekly with 7.
        standIn_.Record("Send", {{"channel", channelId},
                                 {"title", notification.title},
                                 {"text", notification.text},
                                 {"smallIcon", notification.smallIcon},
                                 {"largeIcon", notification.largeIcon},
                                 {"removedWhenTapped", notification.removedWhenTapped},
                                 {"shownInForeground", notification.shownInForeground},
                                 {"fireTime", notification.fireTime.ToString()},
                                 {"repeatDays", notification.repeatInterval.value_or(TimeSpan()).days()}});
    }

    void CancelAll() override { standIn_.Record("CancelAll"); }

    void RequestPermission() override {
        standIn_.Record("RequestPermission");
        // While a question is open, a further request is recorded but asks nothing. Once it has
        // been answered, a new request sets Pending and asks again, even after a yes.
        if (permission_ == Permission::Pending) return;
        // Has to come before the question: the default presenter answers inside Ask, and setting
        // Pending afterwards would overwrite that answer for good.
        permission_ = Permission::Pending;
        // A script without a permission, or with a name that is not one of the enum's, leaves the
        // decision to the presenter.
        if (const auto scripted = ParseEnum<Permission>(standIn_.Scripted("permission").AsString())) {
            // The scripted value is copied into the callback and takes effect when the answer
            // arrives; until then `permission()` gives Pending.
            return standIn_.Answer([=, this] { permission_ = *scripted; });
        }
        StandInPresenter::Get().Ask(StandInPresenter::Question::NotificationPermission,
                                    [this](bool yes) { permission_ = yes ? Permission::Allowed : Permission::Denied; });
    }

    Permission permission() const override { return permission_; }

private:
    StandIn standIn_{"notifications"};
    Permission permission_ = Permission::NotRequested;
};

class LocalPush final : public PushService {
public:
    // A scripted start error is thrown to the caller before either callback is used, so a failed
    // subscription yields no token and no message.
    void Subscribe(std::function<void(std::string)> onToken, std::function<void(std::string)> onMessage) override {
        standIn_.Record("Subscribe");
        standIn_.ThrowIfScripted("startError");
        standIn_.AnswerFromThread(std::bind(onToken, standIn_.Identifier("token")));
        const Json sender = standIn_.Scripted("messageFrom");
        // The message callback gets the sender's text itself, so "news" in the script arrives as
        // "news". Without a text there, only the token is delivered.
        if (sender.isString()) standIn_.AnswerFromThread(std::bind(onMessage, sender.AsString()));
    }

private:
    StandIn standIn_{"push"};
};

}  // namespace

std::unique_ptr<NotificationService> NotificationService::MakeStandIn() {
    return std::make_unique<LocalNotifications>();
}

std::unique_ptr<PushService> PushService::MakeStandIn() { return std::make_unique<LocalPush>(); }

}  // namespace kio
