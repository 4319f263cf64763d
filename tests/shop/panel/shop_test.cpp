/*
 * Checks the shop panel, its sale, its remove-ads items, the coin offer on leaving and the bank
 * popup against a home screen. The fixture sets the level and the sale's hours before showing
 * home, and each test then changes the global rules it needs. Time is moved in two ways: the clock
 * jumps close to a boundary, then seconds are played so that open panels update. The gold panel in
 * use is shared through ShopPanel::curGoldPanel(), which passes from the shop to the coin offer
 * and ends as null.
 */
#include "core/utils/texts.h"
#include "data/rules/ad_rules.h"
#include "data/rules/offer_rules.h"
#include "data/rules/shop_rules.h"
#include "engine/canvas/groups.h"
#include "home/home_test.h"
#include "home/menu/menu_service_locator.h"
#include "home/panels/currency_panels.h"
#include "shop/bank/bank.h"
#include "shop/panel/shop_items.h"
#include "shop/panel/shop_panel.h"
#include "shop/rewarded/rewarded_coin_offer_popup.h"
#include "ui/images/sliced_filled_image.h"
#include "ui/popups/giving_way.h"
#include "ui/popups/popup.h"
#include "ui/text_effects/price_text_setter.h"
#include "ui/widgets/ui_skin.h"

namespace kio {
namespace {

using namespace testing;

class ShopTest : public HomeTest {
protected:
    ShopTest() {
        user().SetLevel(100);
        Rules::shop->saleDurationHours = 30;
        Rules::shop->saleCooldownDurationHours = 100;
        Show();
    }

    static TimedEventData& sale() { return user().shopData.shopSale; }

    // Returns after the panel has settled, so that callers read final positions and texts.
    Ref<ShopPanel> OpenShop() {
        const auto shop = Instantiate(BuildShopPanel, SceneRoot());
        Settle();
        return shop;
    }
};

TEST_F(ShopTest, TheSaleShowsAllItsHoursAndItsEndTurnsEveryItemBackAtOnce) {
    // The sale lasts 30 hours, so this start leaves 1 day 2:03:04. Days are folded into the hours,
    // and the text reads 26:03:04.
    sale().lastSaleStart = Clock::Now() - TimeSpan(30, 0, 0) + TimeSpan(1, 2, 3, 4);
    int raised = 0;
    Tracked listener;
    sale().OnSaleStatusChanged.Add(&listener, [&] { ++raised; });
    const auto shop = OpenShop();
    EXPECT_EQ(shop->saleDurationText->text(), "26:03:04");
    EXPECT_EQ(ShopPanel::curGoldPanel(), shop->goldPanel);
    shop->OpenScroll();
    StepFrame();
    const auto items = SceneRoot().GetAllInChildren<ShopSaleItem>();
    // At least twelve items must be found, or the loops below could pass having checked little or
    // nothing.
    ASSERT_THAT(items, SizeIs(Ge(12u)));
    for (const auto& item : items) EXPECT_THAT(item->price->productId, EndsWith("_sale"));
    // Forgets whatever was raised while the shop opened, so that only the sale's end is counted.
    raised = 0;

    // Leaves four seconds of the sale, and the five played next carry it over the end while the
    // shop is open.
    Clock::Advance(TimeSpan(1, 2, 3, 0));
    PassSeconds(5);
    EXPECT_FALSE(shop->saleDurationGO->activeSelf());
    EXPECT_EQ(raised, 1);
    for (const auto& item : items) {
        // The remove-ads items are left out of this check, so it says nothing about their product
        // after the sale.
        if (dynamic_cast<ShopRemoveAds*>(item.get())) continue;
        EXPECT_THAT(item->price->productId, Not(EndsWith("_sale")));
    }
}

// One bar at the top: the shop's own coins stand where home's do, and home's counters and side buttons give way to it
// until it closes. What it sells lands on those coins.
TEST_F(ShopTest, ItsCoinsStandWhereHomesDoWhileHomesBarGivesWay) {
    // With the offer on, closing the shop could open the coin popup, and home's bar would not be
    // seen coming back.
    Rules::rewardedRules->shop_return_rewarded_enabled = false;
    Object& homeBar = *MenuServiceLocator::coinPanel()->object().parent();
    const auto shown = [&] { return homeBar.Get<CanvasGroup>()->alpha; };
    ASSERT_EQ(shown(), 1);

    const auto shop = OpenShop();
    // The two counters must cover the same rect, so that the coins do not seem to jump when one
    // replaces the other.
    EXPECT_EQ(shop->goldPanel->object().worldRect(), MenuServiceLocator::coinPanel()->object().worldRect());
    EXPECT_EQ(shown(), 0);
    EXPECT_TRUE(homeBar.Get<GivesWayToPopups>()->away());

    SceneRoot().GetInChildren<ShopGoldPack>()->buyButton->onClick();
    PassSeconds(5);
    // The counter shows the new total only after the bought coins have landed, hence the five
    // seconds before.
    EXPECT_EQ(shop->goldPanel->valueField->text(), Utils::ToStringWithSpaces(user().Gold()));
    EXPECT_EQ(shown(), 0);

    shop->Close();
    Settle();
    EXPECT_EQ(shown(), 1);
    EXPECT_EQ(MenuServiceLocator::coinPanel()->valueField->text(), Utils::ToStringWithSpaces(user().Gold()));
}

TEST_F(ShopTest, LeavingOffersCoinsForAnAdAtMostOnceInItsPeriod) {
    auto& rules = *Rules::rewardedRules;
    rules.shop_return_rewarded_enabled = true;
    rules.shop_return_rewarded_frequency_sec = 600;
    // Opens and closes the shop once and tells whether the coin offer followed. An offer that did
    // is closed too, so the next round starts from home.
    const auto closeShop = [this] {
        const auto shop = OpenShop();
        shop->Close();
        Settle();
        const auto offer = SceneRoot().GetInChildren<Shop_RewardedCoinOfferPopup>();
        if (!offer) return false;
        EXPECT_EQ(ShopPanel::curGoldPanel(), offer->goldPanel);
        offer->popup->Close();
        Settle();
        return true;
    };
    EXPECT_TRUE(closeShop()) << "the first time in a run";
    // With a period of 600 seconds, the tries come about 300, 599 and 601 seconds after the first
    // offer. The refused ones must not restart the period, or the last try would fail.
    Clock::Advance(TimeSpan::FromMinutes(5));
    EXPECT_FALSE(closeShop());
    Clock::Advance(TimeSpan::FromSeconds(5 * 60 - 1));
    EXPECT_FALSE(closeShop());
    Clock::Advance(TimeSpan::FromSeconds(2));
    EXPECT_TRUE(closeShop());
    EXPECT_EQ(ShopPanel::curGoldPanel(), nullptr);
}

TEST_F(ShopTest, TheHomeRemoveAdsItemWaitsForItsLevelAndEveryItemLeavesOnceAdsAreGone) {
    auto& rules = *Rules::shopRemoveAdsPopupRules;
    rules.showHomeIconEnabled = true;
    rules.showInShopPopupEnabled = true;
    // The level must be above the rule's, not equal to it: with a rule of 10 the item is hidden at
    // 10 and shown at 11.
    for (const auto [level, shown] :
         {std::pair{rules.showHomeIconAfterLevel, false}, {rules.showHomeIconAfterLevel + 1, true}}) {
        user().SetLevel(level);
        const auto item = Instantiate(BuildShopRemoveAds, SceneRoot(), RemoveAdsPlace::Home, Centered());
        StepFrame();
        EXPECT_EQ(item->object().activeSelf(), shown) << level;
        item->object().Destroy();
    }

    OpenShop();
    const auto items = SceneRoot().GetAllInChildren<ShopRemoveAds>();
    // Without this, the loop below would pass on an empty list.
    ASSERT_FALSE(items.empty());
    user().SetRemovedAds(true);
    StepFrame();
    for (const auto& item : items) EXPECT_FALSE(item->object().activeSelf());
}

// One level and what the bank must then show: the coins held, the filled share of the bar and the
// key of its text.
struct BankCase {
    int level;
    int amount;
    float fill;
    const char* info;
};

TEST_F(ShopTest, TheBankFillsWithLevelsAndMarksItsMiddle) {
    auto& rules = *Rules::goldReserveRules;
    // The bank gains 10 coins for each level after the first, so level 21 holds 20 * 10 = 200.
    // Level 400 would give 3990 and is capped at 1000.
    rules = {.enabled = true, .showAfterLevel = 5, .increaseAmount = 10, .midAmount = 300, .maxAmount = 1000};
    const BankCase cases[] = {
        {21, 200, 0.388f, "bank_info_empty"}, {31, 300, 0.582f, "bank_info_mid"}, {66, 650, 0.791f, "bank_info_mid"},
        {101, 1000, 1, "bank_info_congrats"}, {400, 1000, 1, "bank_info_full"},
    };
    for (const BankCase& row : cases) {
        SCOPED_TRACE(row.level);
        user().SetLevel(row.level);
        const auto bank = Instantiate(BuildBankPopup, SceneRoot());
        bank->popup->Open();
        StepFrame();
        EXPECT_EQ(bank->coinAmountText->text(), Utils::ToStringWithSpaces(row.amount));
        EXPECT_NEAR(bank->barFill->fillAmount(), row.fill, 0.001f);
        EXPECT_EQ(bank->infoText->text(), Strings::Get(row.info));
        // Buying opens at the middle amount itself: 300 shows the button and 200 does not.
        EXPECT_EQ(bank->buyButtonGO->activeSelf(), row.amount >= 300);
        bank->object().Destroy();
        StepFrame();
    }
}

TEST_F(ShopTest, TheBankIsTakenOnceForWhatItHoldsAndIsOfferedOnlyOnTheFirstVisit) {
    auto& rules = *Rules::goldReserveRules;
    rules = {.enabled = true, .showAfterLevel = 5, .increaseAmount = 10, .midAmount = 300, .maxAmount = 3000};
    // Level 51 gives 50 * 10 = 500 coins, between the middle and the maximum, so the bank can be
    // bought before it is full.
    user().SetLevel(51);
    Build();
    const auto button = BuildBankButton(*home.rightColumn);
    const auto opener = BuildBankManager(SceneRoot());
    StepFrame();
    ASSERT_TRUE(button->object().activeSelf());

    // The scene last left decides whether the bank offers itself. Nothing may open after Gameplay,
    // while after Splash the task stays pending until the popup is done.
    SceneTransitionManager::lastScene = Scene::Gameplay;
    EXPECT_FALSE(opener->Open().pending()) << "not on coming back from a level";
    SceneTransitionManager::lastScene = Scene::Splash;
    const Task<> offered = opener->Open();
    Settle();
    const auto bank = SceneRoot().GetInChildren<BankPopup>();
    ASSERT_TRUE(bank);
    const int gold = user().Gold();
    Tap(bank->buyButton);
    EXPECT_FALSE(bank->popup->isOpen()) << "closing before the coins fly";
    StepFor(4);
    EXPECT_FALSE(button->object().activeSelf());
    Finish(offered);
    EXPECT_EQ(user().Gold(), gold + 500);
    // Once taken, the bank may not show again at this level, so a further Open() has nothing to
    // wait for.
    EXPECT_FALSE(rules.canShow());
    EXPECT_FALSE(opener->Open().pending());
}

}  // namespace
}  // namespace kio
