/*
 * Puts two ad networks behind one interface, trying `max` first and falling back to `admob`. A
 * show call passes the network a wrapped callback, which stores the time or total and then runs
 * the caller's action. Those times feed the interstitial caps, which callers must ask about
 * themselves. Banners follow a small state machine in `bannerStatus_`, moved by show and hide
 * calls and by load events from both networks. Both refs must be set before `Init`, which uses
 * them unchecked.
 */
#include "services/ads/ad_manager.h"

#include "core/services/services.h"
#include "data/rules/ad_rules.h"
#include "data/user/user.h"
#include "engine/math/saturate.h"
#include "engine/object/object.h"
#include "engine/task/promise.h"
#include "platform/outside/attribution_service.h"
#include "platform/storage/prefs.h"
#include "platform/storage/settings.h"
#include "platform/time/clock.h"
#include "services/ads/backfill/admob_ad_sdk.h"
#include "services/ads/mediation/max_ad_sdk.h"
#include "services/analytics/analytics_manager.h"
#include "services/attribution/adjust_manager.h"
#include "services/reporting_errors.h"

namespace kio {
namespace {

constexpr std::string_view kTotalRewardedKey = "TotalRewardedWatched";

// Levels up to and including the first-level cap are blocked; later ones are counted from that
// cap. With a first level of 3 and a step of 2, level 3 is capped at once, while level 5 passes 2
// to `IsOnStep` and is capped only if that says no. With the first-level rule off, counting starts
// at 0.
bool IsCappedByLevel(const Rules::InterstitialNormalCapValues& caps, int level) {
    const int first = caps.interstitialCapFirstLevelEnabled ? caps.interstitialCapFirstLevel : 0;
    if (caps.interstitialCapFirstLevelEnabled && level <= first) return true;
    return caps.interstitialCapPerLevelEnabled &&
           !Rules::IsOnStep(SaturatingSubtract(level, first), caps.interstitialCapPerLevel);
}

}  // namespace

void AdManager::OnCreate() { Services::Provide(Services::adManager, this); }

void AdManager::Init() {
    AnalyticsManager::LogCrashlytics("Initializing Ad SDKs");
    max->Init();
    admob->Init();
    User::OnRemovedAdsChanged.Add(this, &AdManager::OnRemovedAds);
    max->OnBannerLoaded.Add(this, &AdManager::MaxBannerLoaded);
    admob->OnBannerLoaded.Add(this, &AdManager::AdmobBannerLoaded);
    AnalyticsManager::LogCrashlytics("Ad SDKs initialized");
}

bool AdManager::isAdPlaying() const { return (max && max->isAdPlaying()) || (admob && admob->isAdPlaying()); }

bool AdManager::isRewardedReady() const { return max->IsRewardedReady() || admob->isRewardedReady(); }

void AdManager::ShowRewarded(Action OnRewarded, Action OnNotRewarded) {
    if (!isRewardedReady()) return;
    // Runs only when a network reports the reward. Time and total are stored before the caller's
    // action, so that action already sees them, and the progress event carries the total with this
    // ad included.
    const Action payOut = [this, OnRewarded = std::move(OnRewarded)] {
        lastRewardedShowTime.SetValue(Clock::Now());
        SetTotalRewardedWatched(TotalRewardedWatched() + 1);
        AnalyticsManager::LogAdjustS2STotalRewardedWatchProgress(TotalRewardedWatched());
        if (OnRewarded) OnRewarded();
    };
    ReportingErrors("Tried to show rewarded, received error: ", [&] {
        if (max->IsRewardedReady()) {
            max->ShowRewarded(payOut, OnNotRewarded);
        } else {
            admob->ShowRewarded(payOut, OnNotRewarded);
        }
    });
}

Task<bool> AdManager::ShowRewardedAsync() {
    // `ShowRewarded` runs neither callback when nothing is ready, so without this check the
    // promise would stay unresolved.
    if (!isRewardedReady()) return Completed(false);
    const Promise<bool> rewarded(this);
    ShowRewarded([rewarded] { rewarded.Resolve(true); }, [rewarded] { rewarded.Resolve(false); });
    return rewarded.task();
}

TimeSpan AdManager::rewardedCap() const {
    return TimeSpan::FromSeconds(Rules::rewardedRules->win_popup_multiplier_rewarded_cap_seconds);
}

int AdManager::TotalRewardedWatched() const { return Prefs::GetInt(kTotalRewardedKey); }

void AdManager::SetTotalRewardedWatched(int total) { Prefs::SetInt(kTotalRewardedKey, total); }

bool AdManager::IsInterstitialReady() const {
    return !User::cur().RemovedAds() && (max->IsInterstitialReady() || admob->isInterstitialReady());
}

bool AdManager::IsInterstitialCapped() const {
    const auto& caps = *Rules::interstitialNormalCapValues;
    const auto& install = *Rules::interstitialFirstInstallCapValues;
    const User& user = User::cur();
    const DateTime now = Clock::Now();
    const DateTime lastInterstitial = lastInterstitialShowTime.Value();
    const DateTime lastRewarded = lastRewardedShowTime.Value();

    // One enabled rule that matches is enough to cap. The time tests are strict: with a 30 second
    // cap, an interstitial closed at 12:00:00 still blocks at 12:00:29 but not at 12:00:30. The
    // session test is inclusive: a count of 2 blocks while `sessionCount` is 2 and lets 3 through.
    return (caps.interstitialTimeCapEnabled && now < lastInterstitial.AddSeconds(caps.interstitialTimeCapSeconds)) ||
           (caps.interstitialCapAfterRewardedEnabled &&
            now < lastRewarded.AddSeconds(caps.interstitialCapAfterRewardedSeconds)) ||
           (caps.interstitialCapAfterIAPEnabled && user.madeIAP &&
            now < lastRewarded.AddHours(caps.interstitialCapAfterHour)) ||
           IsCappedByLevel(caps, user.level()) ||
           (install.interstitialCapFirstInstallEnabled &&
            now < user.firstOpenDate.AddHours(install.interstitialCapFirstInstallHour)) ||
           (install.interstitialCapSessionEnabled && user.sessionCount <= install.interstitialCapSessionCount);
}

void AdManager::ShowInterstitial(bool affectCounter, Action OnClosed) {
    if (!IsInterstitialReady()) {
        // Also the path for players who removed ads: the caller's flow goes on as if an ad had
        // closed.
        if (OnClosed) OnClosed();
        return;
    }
    if (AdjustManager::ShouldSendAdjustInterstitialWatchedEvent()) {
        AnalyticsManager::TrackAdjustEvent({Settings::Get("attribution")["interstitialWatchedEventToken"].AsString()});
    }
    if (affectCounter) ++totalInterstitalsShownThisSession;

    // The time is taken when the network calls back, not at the show, so the ad's own length does
    // not use up the time cap.
    const Action closed = [this, OnClosed = std::move(OnClosed)] {
        lastInterstitialShowTime.SetValue(Clock::Now());
        if (OnClosed) OnClosed();
    };
    ReportingErrors("Tried to show interstitial, received error: ", [&] {
        if (max->IsInterstitialReady()) {
            max->ShowInterstitial(closed);
        } else {
            admob->ShowInterstitial(closed);
        }
    });
}

Task<> AdManager::ShowInterstitialAsync(bool affectCounter) {
    const Promise<> closed(this);
    ShowInterstitial(affectCounter, [closed] { closed.Resolve(); });
    return closed.task();
}

void AdManager::ShowBanner() {
    if (User::cur().RemovedAds()) return;
    ReportingErrors("Tried to show banner, received error: ", [this] {
        if (max->isBannerReady()) {
            ShowMaxBanner();
        } else if (admob->isBannerReady()) {
            ShowAdmobBanner();
        } else {
            // Nothing is loaded yet, so the request is remembered and the first load event from
            // either network fulfils it.
            bannerStatus_ = BannerStatus::WaitingAd;
        }
    });
}

void AdManager::HideBanner() {
    ReportingErrors("Tried to hide banner, received error: ", [this] {
        // Both are told to hide, whichever is showing. Setting None also cancels a waiting
        // request, so a banner that loads later stays hidden.
        max->HideBanner();
        admob->HideBanner();
        bannerStatus_ = BannerStatus::None;
    });
}

void AdManager::ShowMaxBanner() {
    admob->HideBanner();
    max->ShowBanner();
    bannerStatus_ = BannerStatus::Max;
}

void AdManager::ShowAdmobBanner() {
    admob->ShowBanner();
    bannerStatus_ = BannerStatus::Admob;
}

// Replaces a backfill banner as well as filling a wait, which is why `ShowMaxBanner` hides the
// backfill first.
void AdManager::MaxBannerLoaded() {
    if (bannerStatus_ == BannerStatus::WaitingAd || bannerStatus_ == BannerStatus::Admob) ShowMaxBanner();
}

// Only fills a wait, so a backfill refresh does not displace a banner from `max`.
void AdManager::AdmobBannerLoaded() {
    if (bannerStatus_ == BannerStatus::WaitingAd) ShowAdmobBanner();
}

void AdManager::OnRemovedAds() {
    if (User::cur().RemovedAds()) HideBanner();
}

Ref<AdManager> BuildAdManager(Object& parent) {
    Object& object = parent.AddChild("AdManager");
    const auto manager = object.Add<AdManager>();
    manager->max = object.Add<MaxAdSDK>();
    manager->admob = object.Add<AdApis::AdmobAdSDK>();
    return manager;
}

}  // namespace kio
