/*
 * Runs the device's sign-in and hands its outcome out as a task. Init, which takes effect once,
 * pumps the service on each timer tick and reacts to a revoked account. Logins share one promise,
 * so their callbacks compare numbers before touching it.
 */
#include "home/account/apple_sign_in_manager.h"

#include "cloud/cloudsave/cloud_save.h"
#include "core/time/timer_manager.h"
#include "engine/base/log.h"
#include "engine/task/promise.h"
#include "platform/outside/sign_in_services.h"
#include "platform/storage/prefs.h"
#include "platform/text/enum_names.h"
#include "platform/text/strings.h"

namespace kio::AppleSignInManager {
namespace {

Promise<std::optional<std::string>> promise;
/// Counts the logins, so that an answer to one that was given up is dropped.
int loginNumber = 0;
bool isSetUp = false;

}  // namespace

void Init() {
    DeviceSignIn& service = DeviceSignIn::Get();
    if (isSetUp || !service.IsSupported()) return;
    isSetUp = true;
    TimerManager::OneTickStatic.Add(kForever, [] { DeviceSignIn::Get().Pump(); });
    service.SetCredentialsRevokedCallback([] { CloudSave::DisconnectApple(); });
}

Task<std::optional<std::string>> LoginWithAppleIdAsync() {
    promise = Promise<std::optional<std::string>>(kForever);
    // Taken before LogIn, so the caller gets this login's task even if the answer comes during the
    // call.
    const Task<std::optional<std::string>> login = promise.task();
    const int number = ++loginNumber;
    DeviceSignIn::Get().LogIn(
        [number](std::optional<std::string> userId) {
            // If a second login raises the number to 2, a late answer to login 1 stops here and
            // stores nothing.
            if (number != loginNumber) return;
            // A credential of another kind names no Apple account.
            if (userId && IsBlank(*userId)) userId.reset();
            if (userId) {
                // Stored before the promise resolves, so whoever waits finds it in place.
                Prefs::SetString(AppleUserIdKey, *userId);
                Prefs::Save();
            }
            promise.Resolve(std::move(userId));
        },
        [number](DeviceSignIn::Error error) {
            if (number != loginNumber) return;
            Log::Info("Apple sign in error: " + std::string(EnumName(error)));
            promise.Resolve(std::optional<std::string>());
        });
    return login;
}

}  // namespace kio::AppleSignInManager
