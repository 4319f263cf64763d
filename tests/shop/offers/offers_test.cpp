/*
 * Checks when limited offers start, end and return, and that a purchase is honoured when its offer
 * runs out meanwhile. The timed offers are driven by moving the clock and then letting seconds
 * pass, so that the buttons notice the change. The lose offers run frame by frame on a lose panel
 * whose callback counts continues. In both, a purchase first brings up a RewardOverlay, and the
 * tests go on only after tapping its button.
 */
#include "data/rules/offer_rules.h"
#include "gameplay/flow/flow_test.h"
#include "home/home_test.h"
#include "home/rewards/presenters/reward_overlay.h"
#include "shop/iap/iap_manager.h"
#include "shop/lose_offers/lose_offer_panel.h"
#include "shop/offers/offer_buttons.h"
#include "shop/offers/offer_popups.h"
#include "ui/buttons/juicy_button.h"
#include "ui/popups/popup.h"
#include "ui/sorters/sorter.h"
#include "ui/sorters/vertical_sorters.h"

namespace kio {
namespace {

class TimedOffersTest : public HomeTest {
protected:
    // The rules are global and are set here, before a test sets the level that turns an offer on.
    // With both spans at 24 hours, a full cycle of sale and cool-down takes 48.
    TimedOffersTest() {
        auto& rules = *Rules::shopStarterPackOfferRules;
        rules.enabled = true;
        rules.showFirstAtLevel = 7;
        rules.durationHours = 24;
        rules.cooldownDurationHours = 24;
        auto& kio = *Rules::shopKioOfferRules;
        kio.enabled = true;
        kio.showFirstAtLevel = 10;
    }

    static TimedEventData& starterPack() { return user().shopData.starterPackSale; }
    static Ref<Home_OfferButton> Button(std::string_view name) {
        // The true makes the search include inactive buttons, which the tests need in order to see
        // that one has been hidden. An unknown name gives an empty Ref.
        for (const auto& button : SceneRoot().GetAllInChildren<Home_OfferButton>(true)) {
            if (button->object().name == name) return button;
        }
        return {};
    }

    void ShowWithButtons() {
        Build();
        BuildOfferButtons(*home.rightColumn);
        StepFrame();
    }
};

TEST_F(TimedOffersTest, TheStarterPackRunsForADayAndComesBackOnlyAfterAWholeCoolDown) {
    user().SetLevel(7);
    EXPECT_FALSE(starterPack().isSaleOn()) << "not above its first level";
    user().SetLevel(8);
    EXPECT_EQ(starterPack().SaleDurationLeft(), TimeSpan::FromHours(24));
    ShowWithButtons();
    const auto button = Button("StarterPackButton");
    EXPECT_TRUE(button->object().activeSelf());

    // Stops two seconds short of the end and lets three seconds pass, so the running button meets
    // the end itself. The sale is then over by one second.
    Clock::Advance(TimeSpan::FromHours(24) - TimeSpan::FromSeconds(2));
    PassSeconds(3);
    EXPECT_FALSE(button->object().activeSelf()) << "gone at the end";
    // One second over plus 24 hours less one second is exactly 24 hours after the end. That is
    // still too early, and one second more starts a new full day.
    Clock::Advance(TimeSpan::FromHours(24) - TimeSpan::FromSeconds(1));
    EXPECT_FALSE(starterPack().isSaleOn()) << "exactly a cool-down after the end";
    Clock::Advance(TimeSpan::FromSeconds(1));
    EXPECT_EQ(starterPack().SaleDurationLeft(), TimeSpan::FromHours(24));

    // Taken, it is over for good, and its button leaves once the reward screen closes.
    ShowWithButtons();
    const Task<bool> taken = IAPManager::PurchaseProduct(ProductId("starterpack"));
    StepFor(3);
    Tap(SceneRoot().GetInChildren<RewardOverlay>()->button);
    Finish(taken);
    EXPECT_FALSE(Button("StarterPackButton")->object().activeSelf());
    EXPECT_FALSE(starterPack().isSaleOn());
}

TEST_F(TimedOffersTest, TheKioOfferGreysEachTierTakenAndClosesWithTheLast) {
    user().SetLevel(20);
    // The first tier counts as bought before the popup is built, so tiers 1 and 2 are the ones
    // left to take.
    user().shopData.IsKioOffer1Purchased = true;
    const auto popup = Instantiate(BuildKioOfferPopup, SceneRoot());
    const Task<> shown = popup->OpenAsync(OfferOpenType::HomeButton);
    Settle();
    EXPECT_FALSE(popup->tiers[0].buyButton->interactable());
    EXPECT_TRUE(popup->tiers[1].buyButton->interactable());

    // The first wait lets the purchase bring up its reward screen, and the second lets the popup
    // react once that screen is dismissed.
    const auto take = [&](int tier) {
        Tap(popup->tiers[tier].buyButton);
        StepFor(3);
        Tap(SceneRoot().GetInChildren<RewardOverlay>()->button);
        StepFor(2);
    };
    take(1);
    EXPECT_FALSE(popup->tiers[1].buyButton->interactable());
    EXPECT_TRUE(popup->popup->isOpen()) << "one tier is left";
    take(2);
    // The task from OpenAsync ends only when the popup closes, which taking the last tier must
    // cause without any tap on a close button.
    Finish(shown);
    EXPECT_FALSE(user().shopData.kioOfferSale.isSaleOn());
    EXPECT_EQ(Rules::Shop::kioOfferOpenType, OfferOpenType::HomeButton);
}

class LoseOfferTest : public FlowTest {
protected:
    // Puts the starter pack offer into a fresh lose panel's sorter. The search returns a
    // LoseOfferPanel found under the scene root, so an earlier one must be gone before this is
    // called again.
    Ref<LoseOfferPanel> ShowOffer() {
        panel = Instantiate(BuildGameLosePanel, SceneRoot(), LevelType::Normal);
        panel->Open(false, [this] { ++continues; });
        Run(0.8);
        const auto offer = LoseOfferPrefabs().starterPackPanelPrefab.Instantiate(panel->sorter->object());
        offer->Init(panel->sorter, panel);
        return SceneRoot().GetInChildren<LoseOfferPanel>();
    }

    Ref<GameLosePanel> panel;
    int continues = 0;
};

TEST_F(LoseOfferTest, TheOfferLeavesAfterAMinuteButATakeBegunBeforeThenStillContinues) {
    user.SetGold(10'000);
    const auto idle = ShowOffer();
    Run(LoseOfferPanel::kSeconds + 1);
    // A Ref turns false once its object is destroyed, so this checks that the offer is gone and
    // not merely hidden.
    EXPECT_FALSE(idle) << "shrunk away";
    EXPECT_EQ(continues, 0);
    panel->object().Destroy();
    Run(0.1);

    const auto offer = ShowOffer();
    // The buy press comes one second before the offer's time is up and the next wait runs past it,
    // so the offer outlives its time only because of the purchase.
    Run(LoseOfferPanel::kSeconds - 1);
    Press(offer->buttonBuy);
    Run(4);
    ASSERT_TRUE(offer) << "kept while its reward screen waits";
    EXPECT_EQ(continues, 0);
    Press(SceneRoot().GetInChildren<RewardOverlay>()->button);
    Run(2);
    EXPECT_EQ(continues, 1);
    EXPECT_TRUE(user.shopData.IsStarterPackPurchased);
}

TEST_F(LoseOfferTest, ATakeBegunAroundTheMinuteContinuesTheLevelAfterTheOfferHasGone) {
    user.SetGold(10'000);
    // Counts frames until the offer's scale first leaves 1. Measuring the moment on an idle offer
    // keeps the test right if the timing changes.
    const auto frames = [](const Ref<LoseOfferPanel>& offer) {
        int count = 0;
        for (; offer->object().localScale().x == 1; ++count) StepFrame();
        return count;
    };
    const auto idle = ShowOffer();
    const int framesToShrink = frames(idle);
    panel->object().Destroy();
    Run(1);

    // Taps taken a frame before the shrink, and two frames into it.
    for (const int framesFirst : {framesToShrink - 2, framesToShrink + 1}) {
        SCOPED_TRACE(framesFirst);
        // Both are left changed by the previous round, and the second round would otherwise pass
        // on the first one's results.
        continues = 0;
        user.shopData.IsStarterPackPurchased = false;
        const auto offer = ShowOffer();
        for (int i = 0; i < framesFirst; ++i) StepFrame();
        Press(offer->buttonBuy, 0);
        // Confirms that the press was accepted, even with the shrink already begun, before the
        // offer has time to disappear.
        EXPECT_TRUE(IAPManager::isPurchasing());
        Run(4);
        Press(SceneRoot().GetInChildren<RewardOverlay>()->button);
        Run(2);
        EXPECT_TRUE(user.shopData.IsStarterPackPurchased);
        EXPECT_EQ(continues, 1);
        EXPECT_FALSE(panel) << "the lose panel has gone with the continue";
        Run(1);
    }
}

}  // namespace
}  // namespace kio
