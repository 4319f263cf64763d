/*
 * Plays through the popups that sell or give something: lives, boosters, rewarded ads, the rating
 * request and the start of a level. Tests set the shared user and rules first, open a popup, tap
 * its buttons, and then read the user's balance, the callbacks or the task the popup returned. Ads
 * follow a script that decides whether the viewer watches or skips. Time passes only through
 * explicit steps and clock advances, so waits must be long enough for popups and ads to react.
 */
#include "core/designer/startup_assets.h"
#include "core/scenes/scene_transition_manager.h"
#include "data/remote_config/remote_config_manager.h"
#include "data/rules/ad_rules.h"
#include "data/rules/economy_rules.h"
#include "data/user/user.h"
#include "engine/object/scene.h"
#include "gameplay/board/board_test.h"
#include "services/ads/ad_manager.h"
#include "shop/panel/shop_panel.h"
#include "shop/rewarded/rewarded_coin_offer_popup.h"
#include "support/stand_ins.h"
#include "support/ui_test.h"
#include "ui/buttons/ad_buttons.h"
#include "ui/dialogs/stock_dialogs.h"
#include "ui/offers/booster_buy_popup.h"
#include "ui/offers/more_lives_popup.h"
#include "ui/offers/rate_us_popup.h"
#include "ui/offers/rewarded_offers.h"

namespace kio {
namespace {

// The user is the shared instance that the popups change too, so tests set the amounts they rely
// on before opening anything.
class OfferTest : public UiTest {
protected:
    /// Readies a rewarded ad, which the player either watches or skips.
    void ReadyAd(bool watched) {
        // The script has to be in place before the manager starts and loads its first ad.
        ScriptStandIns(watched ? R"({"mediation": {"viewer": "Watches"}})" : R"({"mediation": {"viewer": "Skips"}})");
        // The exchange returns the old flag, so Init runs on the first call in a test and is
        // skipped on later ones, which merely change the script and wait.
        if (!std::exchange(adsStarted, true)) Services::adManager->Init();
        StepFor(5);
        // A failed assertion here leaves just this helper; the calling test goes on.
        ASSERT_TRUE(Services::adManager->isRewardedReady());
    }

    User& user = User::cur();
    bool adsStarted = false;
};

TEST_F(OfferTest, MoreLivesSellsARefillOnlyToThoseWhoNeedAndCanAffordIt) {
    const auto view = Instantiate(BuildMoreLivesPopup, SceneRoot());
    int shops = 0;
    int plays = 0;
    view->shopPanelPrefab = [&](Object& parent) { return ++shops, Ref<Object>(parent.AddChild("Shop")); };
    // Lives have not been touched yet, and without a need for a refill the popup stays closed.
    view->Open(false);
    EXPECT_FALSE(view->popup->isOpen());

    user.SetLifes(0);
    // One coin short: the tap must lead to the shop and leave the lives at 0. Adding a single coin
    // then meets the price exactly and the gold ends at 0.
    user.SetGold(view->refillCost() - 1);
    view->Open(true, [&] { ++plays; });
    Settle();
    Tap(view->refillButton);
    EXPECT_EQ(shops, 1);
    EXPECT_EQ(user.Lifes(), 0);

    user.AddGold(1);
    Tap(view->refillButton);
    EXPECT_EQ(user.Gold(), 0);
    EXPECT_EQ(user.Lifes(), Rules::gameEconomy->MaxLifes());
    EXPECT_EQ(AnalyticsEvents("c_home_refill_total").size(), 1u);
    StepFor(1.5);
    EXPECT_EQ(view->timeLeftText->text(), Strings::Get("life_full"));
    EXPECT_EQ(view->refillTextField->text(), Strings::Get("more_lives_restart"));
    // With lives full, the same button no longer sells but plays: it runs the callback and the
    // popup is destroyed, which empties the reference.
    Tap(view->refillButton);
    Settle();
    EXPECT_EQ(plays, 1);
    EXPECT_FALSE(view);
}

TEST_F(OfferTest, MoreLivesCountsDownAndOffersPlayOnceALifeIsBack) {
    user.SetLifes(0);
    const auto view = Instantiate(BuildMoreLivesPopup, SceneRoot());
    // Moves the clock to 65 seconds before the next life. With 600 seconds left, for example, it
    // advances 535, and the label reads 01:05.
    Clock::Advance(user.GetLifeData().nextLifeTime - Clock::Now() - TimeSpan::FromSeconds(65));
    int cancels = 0;
    view->Open(false, {}, [&] { ++cancels; });
    EXPECT_EQ(view->timeLeftText->text(), "01:05");
    // One second past the due time; the frames after it let the open popup notice the new life.
    Clock::Advance(TimeSpan::FromSeconds(66));
    StepFor(1.1);
    EXPECT_EQ(view->lifesText->text(), "1");
    EXPECT_EQ(view->refillTextField->text(), Strings::Get("prebooster_popup_play"));
    // Closing without having played counts as a cancel, even though a life is back.
    Finish(view->Close());
    EXPECT_EQ(cancels, 1);
}

TEST_F(OfferTest, BoostersComeInPacksForCoinsAndSinglyForAWatchedAd) {
    Rules::gameEconomy->boosterCosts[Booster::undo] = 30;
    Rules::rewardedRules->buy_booster_with_rewarded_enabled = true;
    user.SetBoosterAmount(Booster::undo, 0);
    user.SetGold(100);
    Object& level = SceneRoot().AddChild("Level");
    level.SetActive(false);
    const auto game = GameplayServices::gameManager = level.Add<Gameplay_GameManager>();
    game->gameModeExecutor = level.Add<PlainExecutor>();
    // The task from OpenAsync is dropped; the popup is looked up among the shown ones instead.
    const auto open = [] {
        Instantiate(BuildBoosterBuyPopup, SceneRoot(), Booster::undo)->OpenAsync({});
        return Shown<BoosterBuyPopup>();
    };
    // A pack holds three, so it costs 3 * 30 = 90 and leaves 10 of the 100 coins. That is too
    // little for the second pack below.
    Tap(open()->buyButton);
    EXPECT_FALSE(Shown<BoosterBuyPopup>());

    const auto view = open();
    // One, not two: the first popup took itself off the count when it closed.
    EXPECT_EQ(game->openPopupCount, 1);
    Tap(view->buyButton);
    // Short of coins: the shop, and on leaving it the offer of coins for an ad.
    ASSERT_TRUE(Shown<ShopPanel>());
    Back();
    ASSERT_TRUE(Shown<Shop_RewardedCoinOfferPopup>());
    Back();
    Settle();
    // The skipped ad has the five seconds of the next ReadyAd to finish, and must change neither
    // coins nor boosters. The watched one adds a single booster and closes the popup.
    ReadyAd(false);
    Tap(view->rewardedButton);
    ReadyAd(true);
    EXPECT_EQ(user.Gold(), 10);
    EXPECT_EQ(user.GetBoosterAmount(Booster::undo), 3);
    Tap(view->rewardedButton);
    StepFor(5);
    EXPECT_FALSE(view);
    EXPECT_EQ(user.GetBoosterAmount(Booster::undo), 4);
    EXPECT_EQ(game->openPopupCount, 0);
    EXPECT_FALSE(open()->rewardedButtonPanel->activeSelf());
}

TEST_F(OfferTest, RewardedOfferIsTrueOnlyForAWatchedAd) {
    const auto open = [] { return Instantiate(BuildTimeUpRewardedOfferPopup, SceneRoot())->Open("More time?"); };
    const Task<bool> declined = open();
    Tap(Shown<TimeUpRewardedOfferPopup>()->watchButton);
    Settle();
    // A tap without an ad leaves the offer open and unanswered, so the player can still decline
    // with the back key.
    EXPECT_TRUE(declined.pending()) << "no ad is ready yet";
    Back();
    EXPECT_FALSE(Finish(declined));

    for (const bool watched : {false, true}) {
        ReadyAd(watched);
        const Task<bool> answer = open();
        Tap(Shown<TimeUpRewardedOfferPopup>()->watchButton);
        EXPECT_EQ(Finish(answer), watched);
    }
}

TEST_F(OfferTest, AdSeriesPaysAfterItsLastAd) {
    const auto series = kit::AdSeriesButton(kit::ScreenCanvas(SceneRoot(), "Screen"), "Ads", Centered());
    // A series of one goes straight to the payout, while one of three also reports each ad, giving
    // three dots before the mark.
    for (const auto& [count, expected] : {std::pair{1, "!"}, {3, "...!"}}) {
        std::string heard;
        series->Init(count, [&] { heard += '!'; }, [&] { heard += '.'; });
        // Runs count + 2 times. The first ad is skipped and must not count, the next ones complete
        // the series, and the last tap comes after the payout and must do nothing.
        for (int ad = 0; ad <= count + 1; ++ad) {
            ReadyAd(ad > 0);
            Tap(series->button);
            StepFor(2);
        }
        EXPECT_EQ(heard, expected);
        EXPECT_FALSE(series->button->interactable());
    }
}

TEST_F(OfferTest, RatingIsNotedBeforeTheStoreOpens) {
    std::string opened;
    // Reads the flag at the moment the store is opened, so a rating noted too late shows up as a
    // different string.
    Device::SetUrlOpener([&](const std::string& url) { opened = user.gameRated ? url : "too early"; });
    const Task<> closed = Instantiate(BuildRateUsPopup, SceneRoot())->OpenAsync();
    Tap(Shown<RateUsPopup>()->yesButton);
    Finish(closed);
    EXPECT_EQ(opened, "market://details?id=com.kioduro.game");
}

TEST_F(OfferTest, LevelStartsDirectlyUntilAPreboosterIsUnlockedAndWaitsForAConnection) {
    // Answers at once by playing, so previews counts how often the prebooster popup was used.
    struct Preview : Component, IPreboostersPopup {
        void Open(bool, bool, Action, Action onPlay) override { onPlay(); }
    };
    Popups().preboostersPopupPrefabs[LevelType::Normal] = [](Object&) { return Spawn<Preview>(); };
    // A kind with value 0 unlocks after level 3. At level 4 it is available and the preview opens;
    // at level 3 it is not, so the count stays at 1 and the start runs into the connection check.
    for (auto& [kind, rule] : Rules::preboosterRulesV2->preboosters)
        rule.unlocksAfterLevel = 3 + static_cast<int>(kind);
    // Written before InitAsync, which has to find the file when it loads.
    Files::Write(UserFolder::File("remote_config.json"), R"({"force_internet_connection": true})");
    Finish(RemoteConfigManager::InitAsync(FirebaseDefaultSO::Get()));
    int previews = 0;
    for (const int level : {4, 3}) {
        user.SetLevel(level);
        Popups().ShowPreboostersPopup(false, false, {}, [&] { ++previews; });
        EXPECT_EQ(previews, 1);
    }
    // Still offline, so this retry does not start the level.
    Tap(Shown<NoInternetPopup>()->button);
    Settle();
    Back();
    EXPECT_FALSE(Shown<NoInternetPopup>());

    user.SetLevel(4);
    // Level 4 showed the preview before; with no preboosters left it takes the direct way too.
    Rules::preboosterRulesV2->preboosters.clear();
    Popups().ShowPreboostersPopup(false, false);
    // The scene must be defined before the retry, which now goes through and loads it.
    Scenes::Define(2, {"Gameplay", [](Object&) {}});
    Device::SetOffline(false);
    Tap(Shown<NoInternetPopup>()->button);
    StepFor(1);
    EXPECT_EQ(SceneTransitionManager::curScene, SceneTransitionManager::Scene::Gameplay);
}

}  // namespace
}  // namespace kio
