#include "home/account/facebook_manager.h"

#include "engine/base/log.h"
#include "platform/outside/sign_in_services.h"
#include "services/analytics/analytics_manager.h"

namespace kio::FacebookManager {
namespace {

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

}  // namespace kio::FacebookManager
