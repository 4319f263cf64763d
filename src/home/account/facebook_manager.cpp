#include "home/account/facebook_manager.h"

#include "engine/base/log.h"
#include "engine/task/promise.h"
#include "platform/outside/sign_in_services.h"
#include "platform/text/strings.h"
#include "services/analytics/analytics_manager.h"

namespace kio::FacebookManager {
namespace {

Promise<std::optional<std::string>> loginPromise;
/// Counts the logins, so that an answer to one that was given up is dropped.
int loginNumber = 0;

void OnInitComplete() {
    SocialSignIn& service = SocialSignIn::Get();
    isInitialized = service.IsInitialized();
    if (isInitialized) service.ActivateApp();
    AnalyticsManager::LogCrashlytics("Facebook initialized.");
    if (isInitialized) OnInitialized();
}

}  // namespace

void Init() {
    AnalyticsManager::LogCrashlytics("Initializing Facebook");
    SocialSignIn::Get().Start(OnInitComplete, [](bool shown) { Log::Info(shown ? "Game resumed" : "Game paused"); });
}

Task<std::optional<std::string>> LoginAsync() {
    // Replacing the promise abandons whoever still waits for the one before.
    loginPromise = Promise<std::optional<std::string>>(kForever);
    const Task<std::optional<std::string>> login = loginPromise.task();
    SocialSignIn::Get().LogIn({"public_profile"}, [number = ++loginNumber](std::optional<std::string> userId) {
        if (number != loginNumber) return;
        if (userId && IsBlank(*userId)) userId.reset();
        if (!userId) Log::Info("User cancelled login");
        loginPromise.Resolve(std::move(userId));
    });
    return login;
}

}  // namespace kio::FacebookManager
