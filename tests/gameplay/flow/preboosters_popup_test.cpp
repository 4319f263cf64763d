/*
 * Drives the popup shown before a level, in its default, bonus and challenge forms, together with
 * what opens from it: buying, unlocking, refilling lives, the missing connection and the gift for
 * an ad. Most cases put prebooster stock, timers or coins into the user's data, show the popup and
 * tap its slots. Pressing play may first lead through another popup, and the stock is charged when
 * the level really starts, so a way out before that must leave it untouched. Cancels and plays are
 * counted from the popup's callbacks, and starts from the game manager's own event.
 */
#include "data/remote_config/remote_config_manager.h"
#include "data/rules/economy_rules.h"
#include "gameplay/flow/badges/ad_gift.h"
#include "gameplay/flow/badges/challenge_tutorial.h"
#include "gameplay/flow/badges/multiplier_badge.h"
#include "gameplay/flow/badges/popup_rows.h"
#include "gameplay/flow/flow_test.h"
#include "gameplay/flow/preboosters/prebooster_buy_popup.h"
#include "gameplay/flow/preboosters/prebooster_unlock_popup.h"
#include "gameplay/flow/preboosters/prebooster_visual.h"
#include "gameplay/flow/preboosters/preboosters_popup_default.h"
#include "shop/panel/shop_panel.h"
#include "shop/rewarded/rewarded_coin_offer_popup.h"
#include "ui/buttons/ad_buttons.h"
#include "ui/dialogs/stock_dialogs.h"
#include "ui/message_boxes/message_boxes.h"
#include "ui/offers/more_lives_popup.h"
#include "ui/popups/popup.h"

namespace kio {
namespace {

using State = PreboosterVisual::State;
using enum Prebooster;

// Works on the user's live stock by reference, so a test's changes are what the popup reads, and
// the popup's charges are what the test sees.
class PreboostersPopupTest : public FlowTest {
protected:
    // Returns once the popup has had time to appear. Both callbacks just count, so a test can tell
    // a cancelled popup from a played one.
    Ref<PreboostersPopup> Show() {
        Services::popupManager->ShowPreboostersPopup(false, false, [this] { ++cancels; }, [this] { ++plays; });
        Run(0.7);
        return Find<PreboostersPopup>();
    }
    // Takes the enum's value as the position among the slots in the scene, so the slots must stand
    // in the order of Prebooster, and one popup at a time must be showing them.
    static Ref<PreboosterVisual> Slot(Prebooster kind) {
        return SceneRoot().GetAllInChildren<PreboosterVisual>().at(static_cast<std::size_t>(kind));
    }
    static const Gameplay_PreboostersManager& inPlay() { return *GameplayServices::preboostersManager; }

    UserPreboosterData& stock = user.preboosterData;
    int cancels = 0;
    int plays = 0;
};

TEST_F(PreboostersPopupTest, SlotsShowTheirStateAndForgetAnEarlierChoice) {
    // At exactly this level yinYang is still locked, because it opens after the level and not on
    // reaching it. Tornado is usable all the same, since one is already owned.
    user.SetLevel(Rules::preboosterRulesV2->preboosters[yinYang].unlocksAfterLevel);
    stock.SetPreBoosterAmount(tornado, 1);
    stock.selectedPreboosters[tornado] = true;
    Show();
    EXPECT_EQ(Slot(plusOne)->state(), State::Empty);
    EXPECT_EQ(Slot(yinYang)->state(), State::Locked);
    // The state is checked before the tap, so the first Normal proves that the selection stored
    // above was dropped on opening. The next two show the tap switching it on and off again.
    for (const State state : {State::Normal, State::Selected, State::Normal}) {
        EXPECT_EQ(Slot(tornado)->state(), state) << "owned before its level";
        Press(Slot(tornado), 0.1);
    }
    Press(Slot(yinYang));
    EXPECT_TRUE(PersistentRoot().GetInChildren<SimpleMessageBox>());

    stock.infinitePreboosters[plusOne].AddDuration(90);
    Press(Slot(plusOne));
    EXPECT_EQ(Slot(plusOne)->infiniteText->text(), "01:30");
    EXPECT_TRUE(stock.selectedPreboosters[plusOne]);
    // The timer was the one source of plusOne, whose stock is zero, so when it ends the slot falls
    // back to Empty and the selection goes with it.
    Pass(90);
    EXPECT_EQ(Slot(plusOne)->state(), State::Empty);
    EXPECT_FALSE(stock.selectedPreboosters[plusOne]);
}

TEST_F(PreboostersPopupTest, TheChoiceIsPaidForWhenTheLevelStartsAndNotBefore) {
    stock.SetPreBoosterAmount(plusOne, 1);
    stock.SetPreBoosterAmount(yinYang, 2);
    // These two are never tapped below. A prebooster with a running timer joins the level by
    // itself, and yinYang's stock of 2 stays as it was because the timer covers it.
    stock.infinitePreboosters[yinYang].AddDuration(600);
    stock.infinitePreboosters[tornado].AddDuration(30);
    // With no lives left, pressing play brings up the refill popup instead of the level, which
    // leaves room to cancel or to let time pass before the start.
    user.SetLifes(0);
    user.SetGold(5000);
    const auto playWithPlusOne = [this] {
        const auto popup = Show();
        Press(Slot(plusOne));
        Press(popup->playButton);
    };
    playWithPlusOne();
    Back();
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(stock.GetPreBoosterAmount(plusOne), 1);

    playWithPlusOne();
    // Tornado's 30 seconds run out here, between pressing play and the start, so what is active
    // has to be judged at the start. The refill button is then tapped twice, and still one level
    // starts.
    Pass(30);
    for (int tap = 0; tap < 2; ++tap) Press(Find<MoreLivesPopup>()->refillButton);
    EXPECT_EQ(std::pair(plays, starts), std::pair(1, 1));
    EXPECT_THAT(stock.preboostersOwned,
                testing::ElementsAre(std::pair(plusOne, 0), std::pair(yinYang, 2), std::pair(tornado, 0)));
    EXPECT_TRUE(inPlay().isPlusOneActive() && inPlay().isYinYangActive());
    EXPECT_FALSE(inPlay().isTornadoActive()) << "it ran out while the lives were refilled";
}

TEST_F(PreboostersPopupTest, AMissingConnectionCostsNothingHoweverOftenItIsRetried) {
    // The setting has to be in the file before InitAsync reads it.
    Files::Write(UserFolder::File("remote_config.json"), R"({"force_internet_connection": true})");
    Finish(RemoteConfigManager::InitAsync(FirebaseDefaultSO::Get()));
    stock.SetPreBoosterAmount(plusOne, 2);
    for (const bool reconnects : {false, true}) {
        const auto popup = Show();
        Press(Slot(plusOne));
        Press(popup->playButton);
        // A retry while still offline, after which the popup has to be there again. The first
        // round then gives up with the back key, and the second reconnects and retries once more.
        Press(Find<NoInternetPopup>()->button);
        Device::SetOffline(!reconnects);
        reconnects ? Press(Find<NoInternetPopup>()->button) : Back();
        EXPECT_FALSE(popup);
        // The stock stays at 2 after the cancelled round and drops to 1 after the one that
        // started: one charge, whatever the number of retries.
        EXPECT_EQ(stock.GetPreBoosterAmount(plusOne), reconnects ? 1 : 2);
    }
    EXPECT_EQ(std::pair(cancels, starts), std::pair(1, 1));
}

TEST_F(PreboostersPopupTest, ABonusLevelChargesNothing) {
    user.SetLevel(16);
    stock.SetPreBoosterAmount(plusOne, 1);
    // Written straight into the stock, so that a leftover selection meets a bonus level without a
    // tap on any slot.
    stock.selectedPreboosters[plusOne] = true;
    Press(Show()->playButton);
    EXPECT_EQ(Gameplay_GameManager::gameMode, GameMode::Bonus);
    EXPECT_EQ(stock.GetPreBoosterAmount(plusOne), 1);
}

TEST_F(PreboostersPopupTest, APurchaseIsChosenAndTheAdOfferTakesTheCoinsItNamed) {
    const auto& rule = Rules::preboosterRulesV2->preboosters[plusOne];
    // After the bulk purchase exactly 30 coins remain, too few for the tornado's price, which is
    // what leads to the shop below.
    user.SetGold(rule.priceBulk + 30);
    Show();
    Press(Slot(plusOne));
    EXPECT_FALSE(Find<PreboosterBuyPopup>()->adOfferPanel->activeSelf());
    Press(Find<PreboosterBuyPopup>()->buttonBulk);
    EXPECT_EQ(stock.GetPreBoosterAmount(plusOne), rule.amountBulk);
    EXPECT_EQ(Slot(plusOne)->state(), State::Selected);
    EXPECT_EQ(AnalyticsEvents("c_KioDeck_Get_10").size(), 1u);

    Press(Slot(tornado));
    const auto shop = Find<PreboosterBuyPopup>();
    Press(shop->button);
    // Short of coins: the shop, and on leaving it the offer of coins for an ad.
    ASSERT_TRUE(Find<ShopPanel>());
    Back();
    StepFor(1);
    ASSERT_TRUE(Find<Shop_RewardedCoinOfferPopup>());
    Back();
    StepFor(1);
    // One ad does not complete the offer: the 30 coins are still there.
    Press(shop->adButton, 2);
    EXPECT_EQ(user.Gold(), 30);
    // The balance grows to 530 while the offer is open. Completing it takes the 30 coins named
    // when it opened, so 500 remain, and not whatever is held by then.
    user.AddGold(500);
    Press(shop->adButton, 2);
    EXPECT_EQ(user.Gold(), 500);
    EXPECT_EQ(stock.GetPreBoosterAmount(tornado), 1);
    EXPECT_EQ(Slot(tornado)->state(), State::Selected);
}

TEST_F(PreboostersPopupTest, AnUnlockIsNeverRecordedWithoutItsGift) {
    const auto popup = Instantiate(BuildPreboosterUnlockPopup, SceneRoot(), yinYang);
    const Task<bool> claimed = popup->Open();
    // The back key must not close the popup, as the claim still has to be made with its button.
    Back();
    Press(popup->button, 0);
    // Checks on every frame of the claim that the received flag and the stock change together, so
    // an interruption at any moment can neither lose the gift nor grant it twice. The limit of 300
    // frames ends a claim that hangs, and done() then fails.
    for (int frame = 0; frame < 300 && claimed.pending(); ++frame, StepFrame()) {
        ASSERT_EQ(stock.unlockRewardReceived[yinYang], stock.GetPreBoosterAmount(yinYang) > 0);
    }
    EXPECT_TRUE(claimed.done());
    EXPECT_EQ(stock.GetPreBoosterAmount(yinYang), 3);
}

TEST_F(PreboostersPopupTest, TheGiftKeepsItsCadenceAndPaysOnceEvenAfterDriftingAway) {
    auto& rules = *Rules::rewardedRules;
    rules.prebooster_popup_adcloud_showAfterLevel = 11;
    // A cadence of 0 neither hides the gift at every level nor shows it at every one: level 20 has
    // it and level 21 does not. The last case stays in force, so the popup below opens with a
    // gift.
    for (const auto [level, cadence, shown] :
         {std::tuple{11, 5, false}, {19, 5, false}, {21, 0, false}, {20, 0, true}, {21, 5, true}}) {
        user.SetLevel(level);
        rules.prebooster_popup_adcloud_showPerLevel = cadence;
        EXPECT_EQ(PreboostersPopupDefault::CanShowAdCloud(), shown) << level;
    }
    // The taps allow about 7 seconds, so the gift has drifted away and is gone before the ad of 9
    // seconds ends. The coins must come later all the same, and once for both taps.
    SlowDownAds(9);
    const auto popup = Show().As<PreboostersPopupDefault>();
    Run(4);
    const auto gift = Find<PreboostersPopup_AdGift>();
    // Clear of the lives, coins and lotus, which take the top ninth of a screen of 9:16.
    const Rect screen = popup->rt->worldRect(), flight = gift->object().worldRect();
    EXPECT_LT(flight.yMax() + gift->moveYTD.value * screen.height / 1920, screen.yMax() - screen.height / 12);
    Press(gift, 0.2);
    Press(gift, 7);
    EXPECT_FALSE(gift);
    Run(25);
    EXPECT_EQ(user.Gold(), 100 + rules.prebooster_popup_adcloud_goldAmount);
    EXPECT_FALSE(PreboostersPopupDefault::CanShowAdCloud());
}

TEST_F(PreboostersPopupTest, CountdownsLeaveThePopupAsTheyEnd) {
    user.infiniteBoosterData.AddInfiniteBoosterDuration(Booster::undo, 10);
    user.infiniteBoosterData.AddInfiniteBoosterDuration(Booster::shuffle, 20);
    user.rewardMultiplierData.value.AddDuration(10);
    user.SetLevel(25);
    const Object& panel = *Show()->popup->panel;
    const float height = panel.size().y;
    const auto timers = Find<PreboostersPopup_InfiniteBoostersPanel>();
    const auto badge = Find<PreboostersPopup_RewardMultiplierBadge>();
    EXPECT_EQ(badge->multiplier(), 4);
    Pass(10);
    // The timed part of the multiplier ends after 10 seconds and takes the badge from 4 to 2,
    // while the badge itself stays. Undo's row goes at the same moment, and shuffle has 20 - 10 =
    // 10 seconds left.
    EXPECT_EQ(badge->multiplier(), 2);
    EXPECT_FALSE(badge->timerPanel->activeSelf() || timers->gameObjects[1]->activeSelf());
    EXPECT_EQ(timers->timeFields[2]->text(), "00:10");
    Pass(10);
    // With the last timer over, the row of timers gives up its space and the panel shrinks.
    EXPECT_LT(panel.size().y, height);
}

TEST_F(PreboostersPopupTest, AChallengeIsExplainedOnceAndMayBeSkipped) {
    user.SetLevel(23);
    const auto popup = Show().As<PreboostersPopupChallenge>();
    Back();
    Press(Find<PreboostersPopup_RewardMultiplierBadge>());
    EXPECT_FALSE(user.challengeLevelTutShowed);
    // Neither the back key nor the tap on the badge finished the explanation; this tap does. It
    // must not reach the slot as well, which would open the buy popup because no plusOne is owned.
    Press(Slot(plusOne));
    EXPECT_TRUE(user.challengeLevelTutShowed);
    EXPECT_FALSE(Find<PreboosterBuyPopup>() || Find<PreboostersPopup_ChallengeTutorial>());

    Press(popup->skipButton);
    EXPECT_EQ(user.challengeLevelData.challengeLevelIndex, 2);
    Press(Find<PreboostersPopup>()->playButton);
    EXPECT_EQ(Gameplay_GameManager::gameMode, GameMode::Normal);
    // Skipping replaces the popup, and the start made from the new one does not run the callbacks
    // given to the old one: a start is counted, but no play and no cancel.
    EXPECT_EQ(std::tuple(starts, plays, cancels), std::tuple(1, 0, 0));
}

TEST_F(PreboostersPopupTest, EventPanelsTakeTurnsByLevelAndOnlyAtHome) {
    struct Panel : PreboosterPopup_BottomPanel {
        void Open(Ref<Popup>) override {}
    };
    // Home comes second because popups are not removed between rounds: a panel left over from Home
    // would be found in the Gameplay round too.
    for (const Scene scene : {Scene::Gameplay, Scene::Home}) {
        SceneTransitionManager::curScene = scene;
        const auto popup = Instantiate(BuildPreboostersPopup, SceneRoot(), LevelType::Normal);
        popup->bottomPanelPrefabs.clear();
        // An unavailable entry stands between two available ones, so the pick at level 21 must
        // pass over it.
        for (const std::string name : {"First", "Resting", "Second"}) {
            popup->bottomPanelPrefabs.push_back({[name](Object& parent) { return parent.AddChild(name).Add<Panel>(); },
                                                 [name] { return name != "Resting"; }});
        }
        popup->Open(false, false, {}, {});
        const auto panel = Find<Panel>();
        EXPECT_EQ(panel ? panel->object().name : "", scene == Scene::Home ? "Second" : "");
    }
}

}  // namespace
}  // namespace kio
