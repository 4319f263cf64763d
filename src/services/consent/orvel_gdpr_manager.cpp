/*
 * Decides when ads may start, and keeps the player's do-not-sell choice. Init asks the consent
 * service for an update, lets it show a form if one is required, and reaches InitAdManager once
 * ads can be requested or a step has failed; that function acts only on its first call. Callers of
 * SubscribeOnInitialize are told at that moment, or at once if it has passed. GetGdprType works
 * from the service's status and, where that requires nothing, from the region.
 */
#include "services/consent/orvel_gdpr_manager.h"

#include <utility>

#include "cloud/transport/cloud_utils.h"
#include "core/library/thread_dispatcher.h"
#include "engine/base/event.h"
#include "engine/base/log.h"
#include "platform/outside/consent_service.h"
#include "platform/storage/prefs.h"
#include "platform/storage/settings.h"
#include "services/on_main_thread.h"

namespace kio {
namespace {

// Empty until the first read or write, then a copy of the preference.
std::optional<bool> isDoNotSell;
Event<> onAdsAllowed;
bool isInitialized = false;
/// An answer kept from an earlier run does not count once an update has failed.
bool isUpdated = false;

void InitAdManager(const Action& initAdManager) {
    // The flag is set before the listeners run, so one that subscribes again from inside its call
    // is answered at once.
    if (std::exchange(isInitialized, true)) return;
    ThreadDispatcher::AddAction(initAdManager);
    onAdsAllowed();
}

void OnConsentInfoUpdated(const Action& initAdManager, const ServiceError& error) {
    isUpdated = !error;
    // A failed update does not hold the ads back; the same goes for a failed form below.
    if (error) return InitAdManager(initAdManager);
    ConsentService::Get().LoadAndShowConsentFormIfRequired(
        OnMainThread(kForever, [initAdManager](const ServiceError& formError) {
            if (formError || ConsentService::Get().CanRequestAds()) InitAdManager(initAdManager);
        }));
    // Consent from an earlier run may already be enough, so ads need not wait for the form to
    // close.
    if (ConsentService::Get().CanRequestAds()) InitAdManager(initAdManager);
}

void ShowLoadedPrivacyOptionsForm() {
    ConsentService::Get().ShowPrivacyOptionsForm(OnMainThread(kForever, [](const ServiceError& error) {
        if (error) Log::Error("Show privacy options form with error: " + *error);
    }));
}

}  // namespace

bool OrvelGdprManager::IsDoNotSell() {
    if (!isDoNotSell) isDoNotSell = Prefs::GetInt(DO_NOT_SELL_KEY) == 1;
    return *isDoNotSell;
}

void OrvelGdprManager::SetDoNotSell(bool doNotSell) {
    // An empty cache differs from both values, so a first call writes the preference even when it
    // sets false.
    if (std::exchange(isDoNotSell, doNotSell) != doNotSell) Prefs::SetInt(DO_NOT_SELL_KEY, doNotSell ? 1 : 0);
}

bool OrvelGdprManager::HasUserConsent() { return isUpdated && ConsentService::Get().HasUserConsent(); }

void OrvelGdprManager::Init(Action initAdManager) {
    ConsentService::Get().Update({.underAgeOfConsent = false,
                                  .debugGeography = ConsentService::DebugGeography::NotEea,
                                  .testDeviceHashedIds = {Settings::Get("consent")["testDeviceHashedId"].AsString()}},
                                 OnMainThread(kForever, [initAdManager](const ServiceError& error) {
                                     OnConsentInfoUpdated(initAdManager, error);
                                 }));
}

void OrvelGdprManager::SubscribeOnInitialize(Action onInitialized) {
    if (isInitialized) return onInitialized();
    onAdsAllowed.Add(kForever, std::move(onInitialized));
}

Task<OrvelGdprType> OrvelGdprManager::GetGdprType() {
    const ConsentService::Status status = ConsentService::Get().status();
    if (status == ConsentService::Status::Obtained) co_return OrvelGdprType::Default;
    if (status != ConsentService::Status::NotRequired) co_return OrvelGdprType::None;
    co_return co_await OrvelGdprUtilities::IsCustomGdprRegion() ? OrvelGdprType::Custom : OrvelGdprType::None;
}

void OrvelGdprManager::ShowPrivacyOptionsForm() {
    // A form has to be loaded before it can be shown; one that is already available skips the
    // load.
    if (ConsentService::Get().IsConsentFormAvailable()) return ShowLoadedPrivacyOptionsForm();
    ConsentService::Get().LoadConsentForm(OnMainThread(kForever, [](const ServiceError& error) {
        if (error) return Log::Error("Loading consent form with error: " + *error);
        ShowLoadedPrivacyOptionsForm();
    }));
}

Task<bool> OrvelGdprUtilities::IsCustomGdprRegion() {
    const std::string country = co_await pCloudUtils::GetCountry();
    // Other countries end here, without a second request for the state.
    if (country != "US") co_return false;
    const std::string state = co_await pCloudUtils::GetState();
    co_return state == "California" || state == "Virginia";
}

}  // namespace kio
