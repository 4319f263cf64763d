/*
 * Runs a gift that crosses its parent while bobbing up and down, and pays coins once a rewarded ad
 * has been watched. Show starts the flight, whose end destroys the object. A tap starts WatchAd,
 * which pays, saves and then destroys the object too. The label and the payment both take their
 * amount from GiftCoins.
 */
#include "gameplay/flow/badges/ad_gift.h"

#include <fmt/core.h>

#include "core/tween/tween_utils.h"
#include "data/rules/ad_rules.h"
#include "data/user/user.h"
#include "gameplay/flow/win/celebration.h"
#include "home/rewards/reward_manager.h"
#include "services/ads/ad_manager.h"
#include "services/analytics/analytics_manager.h"
#include "ui/kit/kit.h"

namespace kio {
namespace {

int GiftCoins() { return Rules::rewardedRules->prebooster_popup_adcloud_goldAmount; }

}  // namespace

void PreboostersPopup_AdGift::Start() {
    button->onClick.Add(this, [this] {
        // A tap while an ad is pending is ignored, so one gift can't run two ads at once. After an
        // ad that brought no reward, another tap can try again.
        if (!ad_.pending()) ad_ = WatchAd();
    });
}

void PreboostersPopup_AdGift::Show(const Object& parent) {
    Object& gift = object();
    gift.SetActive(true);
    coinAmountField->SetText(fmt::format("+{}", GiftCoins()));
    // The positions are those of the gift's right edge. In a parent 1080 wide, edge is 540: the
    // gift starts at -540 and ends at 540 + 300 = 840, where its left edge has just passed the
    // border.
    const float edge = parent.size().x / 2;
    gift.SetAnchoredX(-edge);
    TweenUtils::DOAnchorPosY(gift, moveYTD).SetRelative().SetLoops(kEndless, LoopType::Yoyo);
    TweenUtils::DOAnchorPosX(gift, moveXTD.EndingAt(edge + gift.size().x)).OnComplete(this, [this] {
        DestroyObject();
    });
}

Task<> PreboostersPopup_AdGift::WatchAd() {
    // Without a reward from the ad nothing is recorded or paid, and the gift goes on drifting.
    if (!co_await Services::adManager->ShowRewardedAsync()) co_return;
    User& user = User::cur();
    user.preboosterData.lastPreboosterRewardedWatchLevel = user.level();
    AnalyticsManager::LogFirebaseEventWithIntDimension("c_Rewarded_PreLevelCloud", "level", user.level());
    AnalyticsManager::LogPellucorEventWithLevel("c_Rewarded_PreLevelCloud");
    Services::rewardManager->CreateRewardQuick(RewardType::coin, GiftCoins());
    User::SaveUser(false);
    DestroyObject();
}

Ref<PreboostersPopup_AdGift> BuildAdGift(Object& parent) {
    // Its right edge leads, so that it starts and ends out of sight.
    Object& root = parent.AddChild("AdGift", Centered().Pivoted(Edge::kRight).Sized(300, 240));
    const auto view = root.Add<PreboostersPopup_AdGift>();
    Object& cloud = kit::Picture(root, "Cloud", "flow/gift_cloud", Fill())->object();
    view->button = kit::MakeButton(cloud);
    BuildTwinkles(cloud, 110, 3);
    kit::Picture(cloud, "AdSign", "ui/icon_ad", At(-66, -62).Sized(66));
    view->coinAmountField = kit::Label(cloud, "Amount", TextStyle::Number, At(36, -64).Sized(130, 66));
    view->moveXTD = TweenDataFloat(0, 11, Ease::Linear);
    view->moveYTD = TweenDataFloat(30, 1.1f, Ease::InOutSine);
    return view;
}

}  // namespace kio
