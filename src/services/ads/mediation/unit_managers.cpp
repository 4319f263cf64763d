/*
 * Wraps the mediation service's ad units: a banner, and a full-screen base shared by the rewarded
 * and interstitial kinds. A full-screen unit subscribes to its format's events when made, starts a
 * load, and starts the next one after each close or failed display. Show notes the start, and the
 * later Hidden or DisplayFailed event calls OnShowEnded, where the subclass records the outcome in
 * a public field that its owner can read. Nothing here calls back to the game. A failed load goes
 * to RetryLater, and the next successful one resets the retries.
 */
#include "services/ads/mediation/unit_managers.h"

#include "core/log/jvx_debug.h"
#include "engine/object/component.h"
#include "platform/text/format.h"
#include "services/analytics/analytics_manager.h"
#include "services/on_main_thread.h"

namespace kio::AdApis {

/// "{0}" is the service's message.
struct MediationUnit::Breadcrumbs {
    // These are views, so they must point at text that lives as long as the program, as the string
    // literals below do. The designated initializers below have to follow this order of fields.
    std::string_view initializing, initialized, loading, loaded, loadFailed, showing, displayed, displayFailed, clicked,
        closed, revenuePaid, revenueError;
};

namespace {

using AnalyticsManager::LogCrashlytics;
using EventType = MediationService::AdEvent::Type;

// Lives at namespace scope because MediationUnit keeps only a reference to it.
constexpr MediationUnit::Breadcrumbs kRewarded{
    .initializing = "Initializing Max rewarded.",
    .initialized = "Max rewarded initialized.",
    .loading = "Loading Max rewarded",
    .loaded = "Max rewarded loaded.",
    .loadFailed = "Max rewarded failed to load:{0}",
    .showing = "Showing Max rewarded",
    .displayed = "Max rewarded displaying",
    .displayFailed = "Max rewarded failed to display: {0}",
    .clicked = "Max rewarded clicked",
    .closed = "Max rewarded closed",
    .revenuePaid = "Max rewarded revenue paid.",
    .revenueError = "OnRewardedAdRevenuePaidEvent error: {0}",
};

constexpr MediationUnit::Breadcrumbs kInterstitial{
    .initializing = "Initializing Max interstitial.",
    .initialized = "Max interstitial initialized.",
    .loading = "Loading Max interstitial.",
    .loaded = "Max interstitial loaded.",
    .loadFailed = "Max interstitial failed to load: {0}",
    .showing = "Showing Max interstitial.",
    .displayed = "Displaying Max interstitial.",
    .displayFailed = "Max interstitial failed to display",
    .clicked = "Max interstitial clicked",
    .closed = "Closed Max interstitial.",
    .revenuePaid = "Max interstitial revenue paid.",
    .revenueError = "OnInterstitialAdRevenuePaidEvent error: {0}",
};

/// For calls whose failure only means that there is no ad, which the other network makes up for.
void IgnoringErrors(const Action& call) {
    // Only exceptions derived from std::exception stop here; anything else still reaches the
    // caller.
    try {
        call();
    } catch (const std::exception& error) {
        JVXDebug::Log(error.what());
    }
}

// Shared by the units' own loads and the static load functions, so a throwing load request is
// logged and never reaches either caller.
void LoadUnit(AdFormat format, const std::string& unitId) {
    IgnoringErrors([&] { MediationService::Get().Load(format, unitId); });
}

void LogRevenue(const MediationService::AdEvent& event, std::string_view breadcrumb, std::string_view errorText) {
    // The breadcrumb comes first, so it is left even if building or sending the event throws. It
    // is also left on a device where the event itself is withheld.
    LogCrashlytics(breadcrumb);
    try {
        // The revenue is the one numeric metric; the rest are text dimensions. The parameter kinds
        // are sliced to FirebaseParameter in the vector, which loses nothing because key and value
        // both live in that base.
        AnalyticsManager::LogFirebaseEventWithParameters(
            "ad_impression",
            {FirebaseDimensionParameter("ad_platform", "AppLovin"),
             FirebaseDimensionParameter("ad_source", event.networkName),
             FirebaseDimensionParameter("ad_unit_name", event.adUnitId),
             FirebaseDimensionParameter("ad_format", event.adFormat),
             FirebaseMetricDoubleParameter("value", event.revenue), FirebaseDimensionParameter("currency", "USD")});
    } catch (const std::exception& error) {
        // errorText is a template whose "{0}" takes the exception's message.
        JVXDebug::LogError(Format(errorText, error.what()));
    }
}

}  // namespace

// The banner is created before its background is set, as both calls go by the same unit id. Zero
// alpha makes that background transparent.
BannerAdManager::BannerAdManager(std::string unitId) : bannerAdId_(std::move(unitId)) {
    LogCrashlytics("Initializing max banner");
    CreateBanner(bannerAdId_);
    MediationService::Get().SetBannerBackgroundColor(bannerAdId_, Color{0, 0, 0, 0});
    MediationService::Get().Subscribe(AdFormat::Banner, OnMainThread(this, &BannerAdManager::OnEvent));
    LogCrashlytics("max banner initialized");
}

void BannerAdManager::CreateBanner(const std::string& bannerId) {
    IgnoringErrors([&] { MediationService::Get().CreateBanner(bannerId); });
}

// isShowing_ holds what was last asked for, not whether an ad has loaded. It turns repeated calls
// into no-ops, so the service and the breadcrumbs see only real changes, and a banner can be asked
// for before Loaded arrives.
void BannerAdManager::ShowBanner() {
    if (isShowing_) return;
    LogCrashlytics("Showing max banner");
    isShowing_ = true;
    MediationService::Get().ShowBanner(bannerAdId_);
}

void BannerAdManager::HideBanner() {
    if (!isShowing_) return;
    LogCrashlytics("Hiding max banner");
    isShowing_ = false;
    MediationService::Get().HideBanner(bannerAdId_);
}

// Loaded sets a flag that is never cleared again, so a later LoadFailed leaves isBannerLoaded
// true. Failures are only noted here; unlike the full-screen units, the banner starts no retry of
// its own.
void BannerAdManager::OnEvent(const MediationService::AdEvent& event) {
    switch (event.type) {
        case EventType::Loaded: isBannerLoaded_ = true; return LogCrashlytics("Max banner loaded");
        case EventType::LoadFailed: return LogCrashlytics("Max banner failed to load: " + event.error);
        case EventType::Clicked: return LogCrashlytics("Max banner clicked");
        case EventType::Expanded: return LogCrashlytics("Max banner expanded");
        case EventType::Collapsed: return LogCrashlytics("Max banner collapsed");
        case EventType::RevenuePaid:
            return LogRevenue(event, "Max banner revenue paid", "OnBannerAdRevenuePaidEvent error:{0}");
        default: return;
    }
}

// The base class must be built first, since format and adUnitId are used here. The subscription
// precedes Load so that the outcome of the first load has a listener.
MediationUnit::MediationUnit(Ref<Component> owner, AdFormat adFormat, std::string unitId,
                             const Breadcrumbs& breadcrumbs)
    : FullScreenUnit(owner, adFormat, std::move(unitId), "MAX"), breadcrumbs_(breadcrumbs) {
    LogCrashlytics(breadcrumbs_.initializing);
    MediationService::Get().Subscribe(format, OnMainThread(this, &MediationUnit::OnEvent));
    Load();
    LogCrashlytics(breadcrumbs_.initialized);
}

// Asks the service each time instead of keeping a flag, so there is no copy that could go stale
// after a show.
bool MediationUnit::isReady() const { return MediationService::Get().IsReady(format, adUnitId); }

// Callers don't await this, so they go on while it waits two frames. The wait is tied to the owner
// component.
Task<> MediationUnit::Load() {
    LogCrashlytics(breadcrumbs_.loading);
    co_await WaitFrames(owner_, 2);
    LoadUnit(format, adUnitId);
}

void MediationUnit::Show() {
    LogCrashlytics(breadcrumbs_.showing);
    // Noted before the service is called, because a throw from Show goes straight to
    // OnDisplayFailed, which must find the show already noted.
    NoteShown();
    try {
        MediationService::Get().Show(format, adUnitId);
    } catch (const std::exception& error) {
        OnDisplayFailed(error.what());
    }
}

void MediationUnit::OnEvent(const MediationService::AdEvent& event) {
    switch (event.type) {
        case EventType::Loaded: ResetRetries(); return LogCrashlytics(breadcrumbs_.loaded);
        case EventType::LoadFailed:
            LogCrashlytics(Format(breadcrumbs_.loadFailed, event.error));
            // The lambda holds a bare this, so the unit must still exist when the retry runs.
            return RetryLater([this] { Load(); });
        case EventType::Displayed: return LogCrashlytics(breadcrumbs_.displayed);
        case EventType::DisplayFailed: return OnDisplayFailed(event.error);
        case EventType::Clicked: return LogCrashlytics(breadcrumbs_.clicked);
        case EventType::RevenuePaid: return LogRevenue(event, breadcrumbs_.revenuePaid, breadcrumbs_.revenueError);
        // Does nothing for an interstitial, whose OnRewardReceived is the empty default.
        case EventType::ReceivedReward: return OnRewardReceived();
        case EventType::Hidden:
            LogCrashlytics(breadcrumbs_.closed);
            // The subclass settles its outcome first, then the close is noted, and only then is
            // the next ad requested.
            OnShowEnded(true);
            NoteClosed();
            Load();
            return;
        default: return;
    }
}

// Reached both from the DisplayFailed event and from an exception in Show, so both end alike: the
// outcome is false and a new load begins.
void MediationUnit::OnDisplayFailed(const std::string& error) {
    LogCrashlytics(Format(breadcrumbs_.displayFailed, error));
    NoteDisplayFailed();
    OnShowEnded(false);
    Load();
}

RewardedAdManager::RewardedAdManager(Ref<Component> owner, std::string unitId)
    : MediationUnit(owner, AdFormat::Rewarded, std::move(unitId), kRewarded) {}

void RewardedAdManager::LoadRewardedInThread(const std::string& rewardedId) {
    LoadUnit(AdFormat::Rewarded, rewardedId);
}

void RewardedAdManager::ShowRewarded() {
    // Returning here leaves rewardWatchStatus as it was, so a caller that needs an outcome must
    // check isReady first.
    if (!isReady()) return;
    // Set before Show, which may fail at once and set RewardNotGiven; setting Watching afterwards
    // would overwrite that result.
    rewardWatchStatus = RewardWatchStatus::Watching;
    Show();
}

void RewardedAdManager::OnRewardReceived() {
    LogCrashlytics("Max rewarded reward received");
    // Counts only during a watch, so a repeated report changes nothing. The status goes from
    // Watching to RewardGivenWaitingForClose, and Hidden then makes it RewardGiven.
    if (rewardWatchStatus == RewardWatchStatus::Watching) {
        rewardWatchStatus = RewardWatchStatus::RewardGivenWaitingForClose;
    }
}

void RewardedAdManager::OnShowEnded(bool displayed) {
    // Both conditions are needed: an ad closed while still Watching gives RewardNotGiven, and so
    // does a failed display.
    const bool earned = displayed && rewardWatchStatus == RewardWatchStatus::RewardGivenWaitingForClose;
    rewardWatchStatus = earned ? RewardWatchStatus::RewardGiven : RewardWatchStatus::RewardNotGiven;
}

InterstitialAdManager::InterstitialAdManager(Ref<Component> owner, std::string unitId)
    : MediationUnit(owner, AdFormat::Interstitial, std::move(unitId), kInterstitial) {}

void InterstitialAdManager::LoadInterstitialInThread(const std::string& interstitialAdId) {
    LoadUnit(AdFormat::Interstitial, interstitialAdId);
}

}  // namespace kio::AdApis
