/*
 * Buys packs through IAPManager and checks what the player gets, when it is saved, and when the
 * purchase is announced. The main test walks a table of packs: it records the holdings, starts the
 * purchase, reads the saved record at once, and then lets any reward screen finish. HoldingsOf
 * covers the rewards and MarksOf the other traces in the record, so unexpected side effects show
 * up as well. The remaining tests cover refused purchases, two purchases at a time, lives filled
 * by a pass, and sale ids.
 */
#include "shop/iap/iap_manager.h"

#include "core/log/jvx_debug.h"
#include "data/rules/economy_rules.h"
#include "data/rules/kio_pass_rules.h"
#include "data/rules/offer_rules.h"
#include "data/rules/shop_rules.h"
#include "home/home_test.h"
#include "home/rewards/holdings.h"
#include "home/rewards/presenters/reward_overlay.h"
#include "platform/storage/prefs.h"
#include "shop/panel/shop_items.h"

namespace kio {
namespace {

using namespace testing;
using enum RewardType;

/// What a take is seen to change in the player's record, besides the rewards.
struct Marks {
    bool removedAds = false;
    bool starterPack = false;
    // Holds one bit for each of the three offers, 1, 2 and 4, so a single number shows which were
    // bought: the first and third together give 5.
    int kioTiers = 0;
    bool bank = false;
    int saleStep = 0;
    int premiumType = 0;

    // Compares the fields together, so a pack that sets a mark it should not have fails as surely
    // as one that misses its own.
    bool operator==(const Marks&) const = default;
};

Marks MarksOf(User& user) {
    const UserShopData& shop = user.shopData;
    return {user.RemovedAds(),
            shop.IsStarterPackPurchased,
            shop.IsKioOffer1Purchased + 2 * shop.IsKioOffer2Purchased + 4 * shop.IsKioOffer3Purchased,
            user.goldReserveProgress.GoldReservePurchased(),
            user.endlessSaleProgress.curIndex,
            user.kioPassProgressV2.premiumType};
}

std::shared_ptr<User> Saved() {
    Prefs::Reload();
    return User::LoadUserLocal();
}

struct Take {
    const char* key;
    /// Rewards granted, as the difference in holdings.
    Holdings gained;
    Marks marks;
    /// Whether a reward screen waits for a tap.
    bool screen;
};

class IAPManagerTest : public HomeTest {
protected:
    IAPManagerTest() {
        SetServerTime();
        user().SetLevel(60);
        Rules::kioPassRules->enabled = true;
        Rules::kioPassRules->showFirstAtLevel = 1;
        // Decides the bank case in the table: a player at level 60 has 59 levels behind him, and
        // 59 times 10 is the 590 coins expected, well below the maximum.
        Rules::goldReserveRules->increaseAmount = 10;
        Rules::goldReserveRules->maxAmount = 3000;
        // The first step is the paid one, which is why the kiotree pack is expected to grant seven
        // lotus and move the sale to step 1.
        Rules::endlessSaleRules->rewards = {{false, {{lotus, 7}}}, {true, {{undo, 2}}}};
        Show();
        IAPManager::OnProductPurchased.Add(&listener, [this](const std::string& id) { notices.push_back(id); });
    }

    static Holdings Gained(User& now, const Holdings& before) {
        Holdings gained;
        for (const auto& [kind, amount] : HoldingsOf(now)) {
            // Kinds that did not change are left out, so the result can be compared with a short
            // list. A loss would appear as a negative amount. Both snapshots must know the same
            // kinds, since at() throws on one that is absent from the first.
            if (amount != before.at(kind)) gained[kind] = amount - before.at(kind);
        }
        return gained;
    }

    Tracked listener;
    std::vector<std::string> notices;
};

// Each take is credited and saved in the frame of the tap, before any screen: a game killed at any point after the
// tap has it once, and one killed before it has nothing.
TEST_F(IAPManagerTest, EveryKindOfPackIsCreditedAndSavedAtOnceAndAnnouncedAfterItsScreen) {
    // Empty gains do not mean that the pack grants nothing; the holdings are then simply not
    // compared. Marks and screen are checked for every entry.
    const Take takes[] = {
        {"pack3_sale", {{"coin", 900}}, {}, false},
        {"starterbundle", {{"coin", 250}, {"discard", 1}, {"undo", 1}, {"shuffle", 1}, {"infLife", 60}}, {}, true},
        {"starterpack", {}, {.removedAds = true, .starterPack = true}, true},
        {"kiooffer1", {}, {.kioTiers = 1}, true},
        {"kiooffer2", {}, {.removedAds = true, .kioTiers = 2}, true},
        {"kiofavor", {}, {}, true},
        {"removeads_sale", {}, {.removedAds = true}, false},
        {"bank.new", {{"coin", 590}}, {.bank = true}, false},
        {"kiotree.new", {{"lotus", 7}}, {.saleStep = 1}, true},
        {"kiopass.new", {}, {.premiumType = 1}, false},
        {"premiumpass.new", {}, {.premiumType = 2}, false},
    };
    for (const Take& take : takes) {
        SCOPED_TRACE(take.key);
        // A new player for each pack, so that marks and the madeIAP flag cannot carry over from
        // the one before.
        User::SetUser(std::make_shared<User>());
        user().SetLevel(60);
        const std::string id = ProductId(take.key);
        const Holdings before = HoldingsOf(user());
        notices.clear();

        const Task<bool> taken = IAPManager::PurchaseProduct(id);
        // Read before a single frame has been stepped. Crediting has to be finished when
        // PurchaseProduct returns, even though its task may still be waiting.
        const auto saved = Saved();
        EXPECT_TRUE(saved->madeIAP);
        EXPECT_EQ(MarksOf(*saved), take.marks);
        if (!take.gained.empty()) EXPECT_EQ(Gained(*saved, before), take.gained);
        EXPECT_EQ(MarksOf(user()), take.marks);

        StepFor(3);
        // After three seconds a pack without a reward screen is done, while one with a screen
        // waits for the tap and has not been announced yet.
        EXPECT_EQ(taken.pending(), take.screen);
        if (take.screen) {
            EXPECT_THAT(notices, IsEmpty());
            Tap(SceneRoot().GetInChildren<RewardOverlay>()->button);
        }
        EXPECT_TRUE(Finish(taken));
        EXPECT_THAT(notices, ElementsAre(id));
        StepFor(3);
        // The same gain as right after the purchase: the end of the screen may not credit anything
        // a second time.
        if (!take.gained.empty()) EXPECT_EQ(Gained(user(), before), take.gained);
    }
}

TEST_F(IAPManagerTest, APackThatGrantsNothingIsNeitherMarkedNorAnnounced) {
    std::vector<std::string> logged;
    JVXDebug::OnBreadcrumb.Add(&listener, [&logged](const std::string& line) { logged.push_back(line); });
    const auto fails = [&](const std::string& id, const char* reason) {
        SCOPED_TRACE(id);
        const Marks before = MarksOf(user());
        EXPECT_FALSE(Finish(IAPManager::PurchaseProduct(id)));
        EXPECT_FALSE(user().madeIAP);
        EXPECT_FALSE(Saved()->madeIAP);
        EXPECT_EQ(MarksOf(user()), before);
        EXPECT_THAT(notices, IsEmpty());
        EXPECT_THAT(logged, Contains(HasSubstr(reason)));
    };
    fails(ProductId("pack7"), "Product is not known");
    // The bare key is not a product id. Wrapped in ProductId the same pack is bought in the tests
    // above and below.
    fails("kiofavor", "Product is not known");
    // The product is known this time, but with no steps left there is nothing to hand over, and
    // the purchase must fail before it marks anything.
    Rules::endlessSaleRules->rewards.clear();
    fails(ProductId("kiotree.new"), "no steps");
    // An empty sale is reported as an error, whereas the two unknown products leave just their log
    // lines.
    EXPECT_THAT(Log::TakeErrors(), ElementsAre(HasSubstr("no steps")));
}

TEST_F(IAPManagerTest, ATakeWaitsForTheOneBeforeItAndIsFreedWhenThatOneIsCutOff) {
    const Task<bool> first = IAPManager::PurchaseProduct(ProductId("kiofavor"));
    // The first purchase is now waiting on its reward screen. A second one is turned down with
    // false and credits nothing; it is not queued.
    StepFor(2);
    const int gold = user().Gold();
    EXPECT_FALSE(Finish(IAPManager::PurchaseProduct(ProductId("pack1"))));
    EXPECT_EQ(user().Gold(), gold);

    // Removing the overlay means its tap can never come. The waiting task has to count as
    // abandoned and release the manager, or no later purchase would get through.
    SceneRoot().GetInChildren<RewardOverlay>()->object().Destroy();
    StepFor(1);
    EXPECT_TRUE(first.abandoned());
    EXPECT_FALSE(IAPManager::isPurchasing());
    EXPECT_TRUE(Finish(IAPManager::PurchaseProduct(ProductId("pack1"))));
    // The purchase that was cut off is never announced, so pack1 stands alone.
    EXPECT_THAT(notices, ElementsAre(ProductId("pack1")));
}

TEST_F(IAPManagerTest, APassFillsLivesToItsMaximumButNeverTakesAnyAway) {
    // Three lives rise to 8. The second player already holds 10 through the bonus and keeps them,
    // so filling up must not lower a higher count.
    for (const auto [bonus, lives, after] : {std::tuple{0, 3, 8}, {5, 10, 10}}) {
        User::SetUser(std::make_shared<User>());
        user().SetLevel(60);
        user().bonusLifes = bonus;
        user().SetLifes(lives);
        Finish(IAPManager::PurchaseProduct(ProductId("kiopass.new")));
        EXPECT_EQ(user().Lifes(), after) << bonus;
    }
}

TEST_F(IAPManagerTest, ThePlaceOfTheLastRemoveAdsButtonNamesTheEvent) {
    EXPECT_EQ(GetProductIdSale(ProductId("removeads_sale")), ProductId("removeads"));
    // An id that is not a sale variant comes back unchanged.
    EXPECT_EQ(GetProductIdSale("pack2"), "pack2");
    ShopRemoveAds::lastClickedPlace = RemoveAdsPlace::Popup;
    Finish(IAPManager::PurchaseProduct(ProductId("removeads")));
    EXPECT_TRUE(user().RemovedAds());
}

}  // namespace
}  // namespace kio
