/*
 * Wraps the backfill service's banner and full-screen ads, keeping each loaded and reporting how
 * each show ends. A full-screen unit goes round a cycle: `Load` fetches an ad, `OnLoaded` hooks up
 * its events, `Show` displays it, and a close or failure loads the next. `awaitsOutcome_` ties the
 * end of a show to a single outcome, whichever of reward, close or failure comes first.
 */
#include "services/ads/backfill/backfill_units.h"

#include <utility>

#include "engine/object/component.h"
#include "platform/text/format.h"
#include "services/analytics/analytics_manager.h"
#include "services/on_main_thread.h"

namespace kio::AdApis {

/// "{0}" is the service's message.
struct BackfillUnit::Breadcrumbs {
    std::string_view loading, loaded, loadFailed, showing, showFailed, closed;
};

namespace {

using AnalyticsManager::LogCrashlytics;

// Units keep a reference to one of these tables, so they must live as long as the program.
constexpr BackfillUnit::Breadcrumbs kRewarded{
    .loading = "Loading admob rewarded",
    .loaded = "Admob rewarded loaded",
    .loadFailed = "Admob rewarded failed to load:{0}",
    .showing = "Showing admob rewarded",
    .showFailed = "admob rewarded failed to show: {0}",
    .closed = "admob rewarded closed",
};

constexpr BackfillUnit::Breadcrumbs kInterstitial{
    .loading = "Loading admob interstitial",
    .loaded = "Admob interstitial loaded",
    .loadFailed = "Admob interstitial failed to load:{0}",
    .showing = "Showing admob Interstitial",
    .showFailed = "admob interstitial failed to show: {0}",
    .closed = "[ADMOB]HandleAdClosed event received",
};

}  // namespace

BackfillBanner::BackfillBanner(const std::string& adUnitId) {
    // One line for the load, and one for making its view.
    LogCrashlytics("Initializing Admob banner");
    LogCrashlytics("Initializing Admob banner");
    bannerView_ = BackfillService::Get().CreateBanner(adUnitId);
    // Matches `isShowing_`, which starts false, so the view stays hidden until the first `Show`.
    bannerView_->Hide();
    bannerView_->Load(OnMainThread(this, &BackfillBanner::OnLoaded));
    LogCrashlytics("Admob banner initialized");
}

void BackfillBanner::OnLoaded(const ServiceError& error) {
    // A failure leaves `isReady_` as it was, so a banner that has loaded once stays ready when a
    // later refresh fails.
    if (error) return LogCrashlytics("Admob banner failed to load:" + *error);
    LogCrashlytics("Admob banner loaded");
    OnBannerLoaded();
    isReady_ = true;
}

void BackfillBanner::Show() {
    // The exchange sets the flag and tells whether it was already set, so repeated calls reach
    // neither the log nor the view. `Hide` mirrors this, which lets callers hide a banner that was
    // not showing.
    if (std::exchange(isShowing_, true)) return;
    LogCrashlytics("Showing Admob banner");
    bannerView_->Show();
}

void BackfillBanner::Hide() {
    if (!std::exchange(isShowing_, false)) return;
    LogCrashlytics("Hiding Admob banner");
    bannerView_->Hide();
}

BackfillUnit::BackfillUnit(Ref<Component> owner, AdFormat adFormat, std::string unitId)
    : FullScreenUnit(owner, adFormat, std::move(unitId), "ADMOB"),
      breadcrumbs_(adFormat == AdFormat::Rewarded ? kRewarded : kInterstitial) {
    Load();
}

void BackfillUnit::Load() {
    LogCrashlytics(breadcrumbs_.loading);
    // Emptying `ad_` makes `isReady` false until the next ad arrives, and the used ad is released
    // before its successor is requested.
    if (const auto held = std::exchange(ad_, nullptr)) held->Destroy();
    BackfillService::Get().Load(format, adUnitId, OnMainThread(this, &BackfillUnit::OnLoaded));
}

void BackfillUnit::OnLoaded(const std::shared_ptr<BackfillService::FullScreenAd>& ad, const std::string& error) {
    if (!ad) {
        LogCrashlytics(Format(breadcrumbs_.loadFailed, error));
        return RetryLater([this] { Load(); });
    }
    LogCrashlytics(breadcrumbs_.loaded);
    // The next failure starts again from the shortest wait.
    ResetRetries();
    ad_ = ad;
    ad_->onClosed = OnMainThread(this, &BackfillUnit::OnClosed);
    ad_->onFailed = OnMainThread(this, &BackfillUnit::OnFailed);
}

void BackfillUnit::Show() {
    if (!isReady()) return;
    LogCrashlytics(breadcrumbs_.showing);
    NoteShown();
    // Set before the service is called, because `OnFailed` in the catch block delivers an outcome
    // only while this is true.
    awaitsOutcome_ = true;
    try {
        ad_->Show(OnMainThread(this, &BackfillUnit::OnRewardEarned));
    } catch (const std::exception& error) {
        // Clears the playing flag, reloads and reports false before the error travels on, so the
        // caller's callback has run by the time it sees the exception.
        OnFailed(error.what());
        throw;
    }
}

void BackfillUnit::OnRewardEarned() {
    LogCrashlytics("admob rewarded reward given.");
    Settle(true);
}

void BackfillUnit::OnClosed() {
    LogCrashlytics(breadcrumbs_.closed);
    NoteClosed();
    // Reloading first means the outcome handler finds this unit without its spent ad, and may show
    // another unit straight away.
    Load();
    Settle(false);
}

void BackfillUnit::OnFailed(const std::string& error) {
    LogCrashlytics(Format(breadcrumbs_.showFailed, error));
    NoteDisplayFailed();
    Load();
    Settle(false);
}

// The flag drops before the event, so a handler may start a new show that awaits its own outcome.
// For a rewarded ad watched to the reward, `OnRewardEarned` raises true and the later close finds
// the flag false and raises nothing; closed early, the close raises false.
void BackfillUnit::Settle(bool rewarded) {
    if (std::exchange(awaitsOutcome_, false)) OnOutcome(rewarded);
}

}  // namespace kio::AdApis
