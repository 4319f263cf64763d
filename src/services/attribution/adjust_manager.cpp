/*
 * Asks the attribution service where the install came from and keeps the first usable answer in
 * the preferences. The service can answer through its change callback or the explicit request in
 * Init; both lead to OnAdjustAttributeReceived, which drops whatever comes after the three keys
 * are stored. An accepted answer also goes to Firebase as events and user properties, which may
 * cause a second fetch of the remote configuration. The query functions at the end read stored
 * values, so an answer from an earlier run serves them too.
 */
#include "services/attribution/adjust_manager.h"

#include <algorithm>
#include <utility>

#include "data/remote_config/remote_config_manager.h"
#include "engine/task/wait.h"
#include "platform/outside/attribution_service.h"
#include "platform/storage/prefs.h"
#include "platform/storage/settings.h"
#include "platform/text/format.h"
#include "platform/text/strings.h"
#include "services/analytics/analytics_manager.h"
#include "services/on_main_thread.h"
#include "services/reporting_errors.h"

namespace kio::AdjustManager {
namespace {

// Init turns on the service's first-session delay, and this is how long it lasts before
// EndFirstSessionDelay lifts it.
constexpr float kFirstSessionDelaySeconds = 45;
constexpr float kReFetchDelaySeconds = 10;

// clang-format off
constexpr std::string_view rewardedCampaignKeywords[] = {
    "Adjoe", "Almedia", "AppSamurai", "Aragon", "Influence Mobile", "BlindFerret", "Gamelight", "Mistplay", "OviO",
    "Playio", "TapChamps", "ad4game", "AdAction", "AdGate", "Apptrust", "AppTrust", "aye-T", "ayeT", "Fyber", "GMO",
    "Hang My Ads", "HangMyAds", "MAF", "MyAppFree", "Torox", "OfferToro", "Play2Pay", "Prodege", "ShareIt", "Skyfall",
    "SKYFLAG", "Tapjoy", "TyrAds", "Tyrads", "Adscend",
};
// clang-format on

bool isEndFirstSessionDelayCalled = false;

// "Some Network Installs" becomes "SomeNetwork". Firebase event names cannot hold spaces, and the
// remote lists are searched for this short form.
std::string Stripped(std::string_view network) { return ReplaceAll(ReplaceAll(network, "Installs", ""), " ", ""); }

// Without a stored network the answer is no, whatever the list holds. The empty check comes first,
// since a search for an empty text could succeed.
bool IsNetworkIn(const RemoteConfigManager::TextKey& list) {
    const std::string network = Stripped(Prefs::GetString(kNetworkKey));
    return !network.empty() && Contains(list(), network);
}

void EndFirstSessionDelay() {
    if (!std::exchange(isEndFirstSessionDelayCalled, true)) AttributionService::Get().EndFirstSessionDelay();
}

/// Remote values may depend on the user properties just set, which take a while to reach the configuration's server.
Task<> CheckFirebaseAdjustAttribute() {
    JVXDebug::Log("[ADJ]Checking adjust network user property on remote config");
    if (RemoteConfigManager::is_adjust_network_set()) co_return;
    JVXDebug::Log(
        "[ADJ]Remote config with user property condition is not detected. Fetching remote config again in 10 sec.");
    co_await WaitRealTime(kNoHost, kReFetchDelaySeconds);
    JVXDebug::Log("[ADJ]Fetching remote config again.");
    // The result is not checked again, so an answer causes at most one extra fetch.
    RemoteConfigManager::FetchRemoteConfig();
}

void LogFirebaseEvents(const Attribution& attribution) {
    using Dimension = FirebaseDimensionParameter;
    AnalyticsManager::LogFirebaseEvent("c_adj_" + Stripped(attribution.network));
    AnalyticsManager::LogFirebaseEventWithParameters(
        "c_adjust_attribution",
        {Dimension("trackerToken", attribution.trackerToken), Dimension("trackerName", attribution.trackerName),
         Dimension("network", attribution.network), Dimension("campaign", attribution.campaign),
         Dimension("adgroup", attribution.adgroup), Dimension("creative", attribution.creative),
         Dimension("clickLabel", attribution.clickLabel), Dimension("costType", attribution.costType),
         FirebaseMetricDoubleParameter("costAmount", attribution.costAmount.value_or(0)),
         Dimension("costCurrency", attribution.costCurrency)});
    AnalyticsManager::SetFirebaseUserProperty("adjust_network", attribution.network);
    AnalyticsManager::SetFirebaseUserProperty("adjust_campaign", attribution.campaign);
    JVXDebug::Log("Adjust firebase user properties set: " + attribution.network + ", " + attribution.campaign);
    // The user properties are set before this, as the check asks whether the configuration has
    // taken them into account.
    RemoteConfigManager::DoOnInitialized(CheckFirebaseAdjustAttribute);
}

std::string Describe(const Attribution& a) {
    return Format(
        "Adjust Attribution Data: campaign:{0}, adgroup:{1}, clickLabel:{2}, creative:{3}, network:{4}, "
        "trackerName:{5}, trackerToken:{6}, costType:{7}, costCurrency:{8}, costAmount:{9}",
        a.campaign, a.adgroup, a.clickLabel, a.creative, a.network, a.trackerName, a.trackerToken, a.costType,
        a.costCurrency, a.costAmount.value_or(0));
}

void OnAdjustAttributeReceived(const std::optional<Attribution>& attribution) {
    // Checked before anything is logged, so a second answer neither repeats the events nor
    // replaces the stored campaign.
    if (didFetchCampaignInfo()) return;
    // Nothing is stored for an empty answer, so a later one can still count.
    if (!attribution) return JVXDebug::Log("Adjust Attribution Data returned null");
    JVXDebug::Log(Describe(*attribution));

    if (AnalyticsManager::isFirebaseInitialized()) {
        LogFirebaseEvents(*attribution);
    } else {
        // The lambda holds its own copy of the attribution, because it may run long after this
        // call has returned. The preferences below do not wait for Firebase.
        AnalyticsManager::OnFirebaseInitialized.AddOnce(kForever, [attribution] { LogFirebaseEvents(*attribution); });
    }
    Prefs::SetString(kCampaignKey, attribution->campaign);
    Prefs::SetString(kNetworkKey, attribution->network);
    Prefs::SetString(kChannelKey, attribution->trackerName);
    // Raised after the three keys are written, so a listener that calls didFetchCampaignInfo gets
    // true.
    OnCampaignInfoChanged();
}

}  // namespace

void Init() {
    ReportingErrors("Adjust initialization failed:", [] {
        AnalyticsManager::LogCrashlytics("Initializing Adjust");
        const auto onAttribution = OnMainThread(kForever, OnAdjustAttributeReceived);
        AttributionService::Get().Start({.appToken = Settings::Get("attribution")["appToken"].AsString(),
                                         .environment = AttributionService::Environment::Production,
                                         .logLevel = AttributionService::LogLevel::Info,
                                         .sendsInBackground = true,
                                         .opensDeferredDeepLinks = true,
                                         .tracksPreinstall = true,
                                         .delaysFirstSession = true,
                                         .onAttributionChanged = onAttribution});
        After(kNoHost, kFirstSessionDelaySeconds, EndFirstSessionDelay);
        AttributionService::Get().GetAttribution(onAttribution);
        AnalyticsManager::LogCrashlytics("Adjust initialized.");
    });
}

bool didFetchCampaignInfo() {
    // All three keys are needed, so a partly written answer is treated as none and the next one is
    // accepted.
    return Prefs::HasKey(kNetworkKey) && Prefs::HasKey(kCampaignKey) && Prefs::HasKey(kChannelKey);
}

bool isFromRewardedCampaign() {
    // The comparison is exact and uses the unstripped name, so each spelling needs its own entry,
    // as with TyrAds and Tyrads.
    return std::ranges::count(rewardedCampaignKeywords, Prefs::GetString(kNetworkKey)) > 0;
}

bool ShouldSendAdjustLevelCompleteEvent() { return IsNetworkIn(RemoteConfigManager::rc_adj_lvl_comp_networks); }

bool ShouldSendAdjustInterstitialWatchedEvent() {
    return IsNetworkIn(RemoteConfigManager::interstitial_watched_event_networks);
}

}  // namespace kio::AdjustManager
