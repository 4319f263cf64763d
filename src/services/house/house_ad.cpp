/*
 * Counts down while the popup is open, then grants the ad and closes it; closing early skips
 * `onWatched`, while `onClosed` waits for the object's destruction.
 */
#include "services/house/house_ad.h"

#include <cmath>

#include "core/audio/audio_manager.h"
#include "core/localization/strings.h"
#include "engine/runtime/time.h"
#include "engine/task/wait.h"
#include "ui/images/sliced_filled_image.h"
#include "ui/popups/popup.h"

namespace kio {
namespace {

constexpr float kThanksSeconds = 0.9f;

}  // namespace

void HouseAd::Update() {
    if (watched_ || !popup->isOpen()) return;
    elapsed_ += Time::delta();
    if (elapsed_ >= ad.seconds) {
        Finish();
        return;
    }
    bar->SetFillAmount(elapsed_ / ad.seconds);
    // Rounded up: 4.2 seconds left reads as 5, and the last second as 1.
    Strings::SetTextViaKeyFormat(status, ad.rewarded ? "house_ad_reward_in" : "house_ad_back_in",
                                 static_cast<int>(std::ceil(ad.seconds - elapsed_)));
}

Task<> HouseAd::Finish() {
    // Set first, or `Update` would call this again during the thanks.
    watched_ = true;
    bar->SetFillAmount(1);
    // Before the wait, so closing during the thanks loses nothing.
    ad.onWatched();
    if (ad.rewarded) {
        Strings::SetTextViaKey(status, "house_ad_reward_earned");
        AudioManagerExtension::Play(LoadClip("ui/check"));
        co_await Wait(this, kThanksSeconds);
    }
    popup->Close();
}

void HouseAd::OnDestroy() { ad.onClosed(); }

}  // namespace kio
