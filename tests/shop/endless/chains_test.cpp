/*
 * Exercises two chains of offers, a gift whose steps are earned by watching ads and a sale that
 * mixes free and paid steps. The fixture writes short rules for both and shows the home screen;
 * the tests then pay steps directly or through the popups. Progress lives in the user's record,
 * and Saved reads that record back from storage, so a test can tell what was stored at the moment
 * of a tap from what the screens show later. The last test moves the clock to check when a chain
 * starts afresh.
 */
#include "data/rules/ad_rules.h"
#include "data/rules/offer_rules.h"
#include "home/home_test.h"
#include "home/rewards/holdings.h"
#include "home/rewards/presenters/reward_overlay.h"
#include "platform/storage/prefs.h"
#include "services/ads/ad_manager.h"
#include "shop/endless/endless_gift.h"
#include "shop/endless/endless_sale.h"
#include "support/stand_ins.h"
#include "ui/buttons/juicy_button.h"

namespace kio {
namespace {

using enum RewardType;

class ChainsTest : public HomeTest {
protected:
    ChainsTest() {
        user().SetLevel(90);
        auto& rewarded = *Rules::rewardedRules;
        rewarded.endless_gift_enabled = true;
        rewarded.endless_gift_showFirstAtLevel = 1;
        rewarded.endless_gift_durationHours = 24;
        rewarded.endless_gift_cooldownDurationHours = 24;
        // The number before the rewards is how many ads the step costs: two, none, then three.
        Rules::endlessGiftRules->rewards = {{2, {{coin, 10}}}, {0, {{lotus, 3}}}, {3, {{undo, 1}}}};
        auto& sale = *Rules::endlessSaleRules;
        // Running time 48 hours and cool-down 96. The flag of a step says whether it is free, so
        // the first one is and the other two are sold.
        sale = {true, 1, 48, 96, {{true, {{coin, 15}}}, {false, {{lotus, 50}}}, {false, {{shuffle, 2}}}}};
        // Comes last, so the home screen is built with these rules and this level in place.
        Show();
    }

    void ReadyAds() {
        ScriptStandIns(R"({"mediation": {"viewer": "Watches"}})");
        Services::adManager->Init();
        StepFor(5);
        // A failed ASSERT leaves this helper alone; the calling test carries on.
        ASSERT_TRUE(Services::adManager->isRewardedReady());
    }

    static std::shared_ptr<User> Saved() {
        // Drops what is held in memory, so a change that was never saved does not appear in the
        // result.
        Prefs::Reload();
        return User::LoadUserLocal();
    }

    static UserEndlessGiftProgress& gift() { return user().endlessGiftProgress; }
    static UserEndlessSaleProgress& sale() { return user().endlessSaleProgress; }
};

// Each step is credited, passed and saved in the one call, before anything plays.
TEST_F(ChainsTest, TheGiftIsPaidAndPassedAtOnceWithItsAdsAndWrapsAround) {
    ASSERT_TRUE(EndlessGift::IsRunning());
    // None of the two ads has been watched, so the call has to refuse and return no rewards.
    EXPECT_TRUE(EndlessGift::PayCurrentStep().empty());
    gift().adsWatchedForCurIndex = 2;
    const int gold = user().Gold();
    EXPECT_EQ(EndlessGift::PayCurrentStep().size(), 1u);
    const auto saved = Saved();
    EXPECT_EQ(saved->endlessGiftProgress.curIndex, 1);
    // The ad count belongs to the current step and must start from zero on the next one; otherwise
    // ads watched for one step would help pay for another.
    EXPECT_EQ(saved->endlessGiftProgress.adsWatchedForCurIndex, 0);
    EXPECT_EQ(saved->Gold(), gold + 10);

    EXPECT_TRUE(EndlessGift::IsCurrentStepEarned()) << "a free step";
    EndlessGift::PayCurrentStep();
    gift().adsWatchedForCurIndex = 3;
    EndlessGift::PayCurrentStep();
    // The index goes on counting past the three steps, and StepAt wraps it: 3 leads to step 0
    // again. That step costs two ads and none is counted yet, so it is not earned.
    EXPECT_EQ(gift().curIndex, 3);
    EXPECT_EQ(EndlessGift::StepAt(3), EndlessGift::StepAt(0));
    EXPECT_FALSE(EndlessGift::IsCurrentStepEarned());
}

TEST_F(ChainsTest, TheGiftPopupCountsAdsAndClaimsAnEarnedStepWithoutAnother) {
    ReadyAds();
    const auto popup = Instantiate(BuildEndlessGiftPopup, SceneRoot());
    popup->Open();
    Settle();
    Tap(popup->watchButton);
    bool away = false;
    // Stepped frame by frame, because the button is hidden for just a while in between, and a
    // check at the end alone would miss that.
    for (int frame = 0; frame < 180; ++frame) {
        StepSettled();
        away |= !popup->watchButton->object().activeSelf();
    }
    EXPECT_EQ(gift().adsWatchedForCurIndex, 1);
    EXPECT_EQ(Saved()->endlessGiftProgress.adsWatchedForCurIndex, 1);
    EXPECT_EQ(gift().curIndex, 0);
    EXPECT_TRUE(away) << "while its bar grows";
    EXPECT_TRUE(popup->watchButton->object().activeSelf()) << "back for the next ad";
    EXPECT_FLOAT_EQ(popup->watchButton->object().localScale().x, Home_EndlessGiftPopup::kWatchButtonScale);

    Tap(popup->watchButton);
    StepFor(6);
    EXPECT_EQ(gift().curIndex, 1) << "the second ad pays the first step";
    ASSERT_EQ(popup->rewardVisuals.size(), 3u);
    // The paid card has left the list and the next step, index 1, has moved to the front.
    EXPECT_EQ(popup->rewardVisuals.front()->index, 1);

    // The free step: two quick taps pay it once.
    const Holdings before = HoldingsOf(user());
    Tap(popup->watchButton);
    Tap(popup->watchButton);
    StepFor(6);
    EXPECT_EQ(gift().curIndex, 2);
    EXPECT_EQ(HoldingsOf(user()).at("lotus"), before.at("lotus") + 3);
    popup->popup->Close();
    StepFor(1);

    // A step whose ads were all watched, as after a cut-off show, is claimed without another ad.
    gift().adsWatchedForCurIndex = 3;
    const auto again = Instantiate(BuildEndlessGiftPopup, SceneRoot());
    again->Open();
    Settle();
    // No ad can be had from here on, so the index can reach 3 just if the popup claims the step
    // without asking for one.
    ScriptStandIns(R"({"mediation": {"noFill": true}})");
    Tap(again->watchButton);
    StepFor(6);
    EXPECT_EQ(gift().curIndex, 3);
}

TEST_F(ChainsTest, TheSalePaysAFreeStepOnceAndAPaidOneThroughItsPackAndShowsItOnce) {
    const auto popup = Instantiate(BuildEndlessSalePopup, SceneRoot());
    popup->Open();
    Settle();
    // Three steps fill six cards, so the chain is shown beyond its end.
    ASSERT_EQ(popup->rewardVisuals.size(), 6u);

    // A locked card only says so.
    Tap(popup->rewardVisuals[1]->buttonFree);
    StepFor(1);
    EXPECT_EQ(sale().curIndex, 0);

    const int gold = user().Gold();
    Tap(popup->rewardVisuals[0]->buttonFree);
    EXPECT_EQ(Saved()->endlessSaleProgress.curIndex, 1) << "passed and saved in the tap";
    // A second tap on the same card, before its animation has ended, must not pay or pass another
    // step.
    Tap(popup->rewardVisuals[0]->buttonFree);
    StepFor(4);
    EXPECT_EQ(sale().curIndex, 1);
    EXPECT_EQ(popup->shownIndex(), 1);
    StepFor(2);
    EXPECT_EQ(user().Gold(), gold + 15);

    const int lotus = user().Lotus();
    // The front of the list is now the second step, a paid one worth 50 lotus. It too is passed
    // and saved in the tap, before its reward screen is dismissed.
    Tap(popup->rewardVisuals[0]->buttonFree);
    EXPECT_EQ(Saved()->endlessSaleProgress.curIndex, 2);
    StepFor(3);
    Tap(SceneRoot().GetInChildren<RewardOverlay>()->button);
    StepFor(6);
    EXPECT_EQ(user().Lotus(), lotus + 50);
    EXPECT_EQ(sale().curIndex, 2) << "the card's end pays nothing more";
    EXPECT_EQ(popup->shownIndex(), 2);
    EXPECT_EQ(popup->rewardVisuals.front()->index, 2);
}

TEST_F(ChainsTest, ANewPeriodStartsBothChainsAgain) {
    ASSERT_TRUE(EndlessGift::IsRunning() && EndlessSale::IsRunning());
    gift().curIndex = 5;
    gift().adsWatchedForCurIndex = 1;
    sale().curIndex = 4;
    // Running time and cool-down add up to 48 hours, and at exactly that point the old progress
    // still stands. One second more begins a new period with index and ad count at zero.
    Clock::Advance(TimeSpan::FromHours(24 + 24));
    EXPECT_FALSE(EndlessGift::IsRunning()) << "a whole cool-down has not yet passed";
    EXPECT_EQ(gift().curIndex, 5);
    Clock::Advance(TimeSpan::FromSeconds(1));
    EXPECT_TRUE(EndlessGift::IsRunning());
    EXPECT_EQ(gift().curIndex, 0);
    EXPECT_EQ(gift().adsWatchedForCurIndex, 0);
    // The sale needs 48 + 96 = 144 hours. 48 have already been spent on the gift, so 96 remain,
    // again with a second to get past the limit.
    Clock::Advance(TimeSpan::FromHours(48 + 96 - 24 - 24) + TimeSpan::FromSeconds(1));
    EXPECT_TRUE(EndlessSale::IsRunning());
    EXPECT_EQ(sale().curIndex, 0);
}

}  // namespace
}  // namespace kio
