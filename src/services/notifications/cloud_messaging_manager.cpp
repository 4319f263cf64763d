/*
 * Subscribes to push messages as soon as Firebase is ready, at once or through its event; both
 * handlers merely log.
 */
#include "services/notifications/cloud_messaging_manager.h"

#include <utility>

#include "core/utils/listeners.h"
#include "platform/outside/notification_services.h"
#include "services/analytics/analytics_manager.h"
#include "services/on_main_thread.h"
#include "services/reporting_errors.h"

namespace kio::CloudMessagingManager {
namespace {

using AnalyticsManager::LogCrashlytics;

bool isInitialized = false;

void OnTokenReceived() { JVXDebug::Log("Received a registration token"); }

void OnMessageReceived(const std::string& sender) { JVXDebug::Log("Received a new message from: " + sender); }

void InitInternal() {
    ReportingErrors("Firebase cloud messaging initialization failed: ", [] {
        LogCrashlytics("Initializing Firebase cloud messaging");
        // `exchange` returns the old value: false on the first call, which goes on, and true on
        // later ones, which stop here. The flag is set before subscribing, so a failed attempt is
        // not repeated.
        if (std::exchange(isInitialized, true)) {
            return LogCrashlytics("Firebase cloud messaging is already initialized. Aborting initialization.");
        }
        // Both handlers are passed on to the main thread, and `kForever` ties them to no object's
        // life.
        PushService::Get().Subscribe(OnMainThread(kForever, OnTokenReceived),
                                     OnMainThread(kForever, OnMessageReceived));
        LogCrashlytics("Firebase cloud messaging initialized");
    });
}

}  // namespace

void Init() {
    if (AnalyticsManager::isFirebaseInitialized()) return InitInternal();
    Utils::AddListenerSingle(AnalyticsManager::OnFirebaseInitialized, kForever, InitInternal);
}

}  // namespace kio::CloudMessagingManager
