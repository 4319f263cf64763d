/*
 * Holds what full-screen ad units have in common: timed load retries, the playing flag and the
 * analytics sent on a close. Timed work runs through `owner_`. It also has the one-shot callback
 * pair for rewarded shows and the lookup of unit identifiers.
 */
#include "services/ads/full_screen_unit.h"

#include <algorithm>
#include <utility>

#include "data/user/user.h"
#include "engine/object/component.h"
#include "platform/storage/settings.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/level_completion_tracker.h"

namespace kio::AdApis {
namespace {

constexpr int kMaxBackOffExponent = 6;
/// Coming back from an ad pauses and resumes the game, which must not be taken for the player leaving.
constexpr float kPlayingAfterCloseSeconds = 3;

}  // namespace

FullScreenUnit::FullScreenUnit(Ref<Component> owner, AdFormat adFormat, std::string unitId, std::string source)
    : format(adFormat), adUnitId(std::move(unitId)), owner_(owner), source_(std::move(source)) {}

void FullScreenUnit::RetryLater(Action load) {
    // Raised before use, so the first failure waits 1 << 1 = 2 seconds and the sixth 1 << 6 = 64;
    // from then on the exponent stays at 6.
    retryAttempt_ = std::min(retryAttempt_ + 1, kMaxBackOffExponent);
    After(owner_, static_cast<float>(1 << retryAttempt_), std::move(load));
}

void FullScreenUnit::NoteShown() {
    // A timer left from the previous ad would otherwise clear the flag during this one: an ad
    // opened 1 second after a close would stop counting as playing 2 seconds in.
    afterglow_.Stop();
    isAdPlaying_ = true;
}

// Reports by format alone, whether or not a reward was earned. The playing flag outlasts the close
// until the timer clears it.
void FullScreenUnit::NoteClosed() {
    const bool isInterstitial = format == AdFormat::Interstitial;
    const char* event = isInterstitial ? "c_Interstital_Total" : "c_Rewarded_Total";
    const int level = User::cur().level();
    AnalyticsManager::LogFirebaseEventWithParameters(event,
                                                     {"level", AnalyticsManager::FourDigits(level), "source", source_});
    AnalyticsManager::LogPellucorEvent(event, {"level", level, "source", source_});
    AnalyticsLevelCompletionEventTracker::AdWatched(isInterstitial);
    afterglow_ = After(owner_, kPlayingAfterCloseSeconds, [this] { isAdPlaying_ = false; });
}

void RewardCallbacks::Run(bool rewarded) {
    // Emptying the pair first also makes a second `Run` do nothing, since both actions are then
    // blank. A blank action is skipped.
    const RewardCallbacks taken = std::exchange(*this, {});
    if (const Action& action = rewarded ? taken.RewardReceivedAction : taken.RewardNotReceivedAction) action();
}

std::string AdSetting(std::string_view service, std::string_view name) {
    return Settings::Get("ads")[service][name].AsString();
}

}  // namespace kio::AdApis
