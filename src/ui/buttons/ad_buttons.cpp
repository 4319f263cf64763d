/*
 * Counts rewarded ads towards a payout, and shows whether such an ad is ready. `Init` sets the
 * goal and callbacks, each click runs `WatchAd` unless one is still pending, and the last ad
 * needed calls the payout. `AdIcon` polls the ad manager once a second.
 */
#include "ui/buttons/ad_buttons.h"

#include "core/services/services.h"
#include "core/time/timer_manager.h"
#include "engine/object/object.h"
#include "services/ads/ad_manager.h"
#include "ui/buttons/juicy_button.h"
#include "ui/loading/block_input.h"
#include "ui/widgets/ui_bar.h"
#include "ui/widgets/ui_skin.h"

namespace kio {

void MultipleAdButton::Init(int adCount, Action onAdsWatched, Action onSingleAdWatched) {
    onAdsWatched_ = std::move(onAdsWatched);
    onSingleAdWatched_ = std::move(onSingleAdWatched);
    adCountTotal_ = adCount;
    adCountCur_ = 0;
    button->SetInteractable(true);
    // A goal of 1 takes look 1 and leaves the bar alone; a goal of 3 takes look 0 and a bar from 0
    // to 3.
    skin->Init(adCount == 1 ? 1 : 0);
    if (adCount != 1) bar->Init(0, adCount);
}

void MultipleAdButton::Start() { button->onClick.Add(this, &MultipleAdButton::ShowAd); }

void MultipleAdButton::ShowAd() {
    if (!ad_.pending()) ad_ = WatchAd();
}

Task<> MultipleAdButton::WatchAd() {
    // An ad that earns no reward adds nothing to the count, and the button may have gone during
    // the wait.
    if (!co_await Services::adManager->ShowRewardedAsync() || !button) co_return;
    ++adCountCur_;
    if (adCountTotal_ >= 2) {
        const BlockInput block;
        co_await bar->ChangeValue(adCountCur_);
        if (onSingleAdWatched_) onSingleAdWatched_();
    }
    if (adCountCur_ < adCountTotal_) co_return;
    // A copy, since the callback may call `Init` again.
    if (const Action payOut = onAdsWatched_) payOut();
    if (button) button->SetInteractable(false);
}

void AdIcon::Start() {
    Services::timer->OneSecond.Add(this, &AdIcon::Refresh);
    Refresh();
}

void AdIcon::Refresh() {
    const bool ready = Services::adManager && Services::adManager->isRewardedReady();
    readyGO->SetActive(ready);
    loadingGO->SetActive(!ready);
}

}  // namespace kio
