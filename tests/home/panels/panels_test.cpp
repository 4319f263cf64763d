/*
 * Compares the text on the coin, lotus and life panels with the balances behind them, and follows
 * taps on the panels to the popups they open. A credited reward changes the balance at once, but
 * the panel holds it back until the delivery lands. Panels are fetched through the service
 * locator, which has to be asked again after another Show.
 */
#include "home/home_test.h"
#include "home/panels/currency_panels.h"
#include "home/panels/life_panel.h"
#include "ui/kit/kit.h"
#include "ui/message_boxes/floating_text.h"
#include "ui/offers/lotus_info_popup.h"
#include "ui/offers/more_lives_popup.h"
#include "ui/popups/popup.h"

namespace kio {
namespace {

/// Stands for the list of the lives that team mates sent.
struct FreeLives : Component, IFreeLivesPopup {
    Ref<Popup> popup;

    // The task completes as soon as the popup is open, without waiting for it to close.
    Task<bool> Open() override {
        popup->Open();
        co_return true;
    }
};

class HomePanelsTest : public HomeTest {
protected:
    static RewardDelivery Credit(RewardType type, int value) { return Services::rewardManager->Credit({type, value}); }
    static std::string coins() { return MenuServiceLocator::coinPanel()->valueField->text(); }
    static std::string lotus() { return MenuServiceLocator::lotusPanel()->valueField->text(); }

    /// The count or "∞", the countdown, and "+" while that shows.
    static std::string lives() {
        // A full set reads "5 Full", a partial one "2 29:58 +", and unlimited lives "∞ 01:00:00"
        // with neither count nor plus.
        const LifePanel& panel = *MenuServiceLocator::lifePanel();
        return std::string(panel.infinitySymbol->activeSelf() ? "∞" : "") +
               (panel.lifesText->object().activeSelf() ? panel.lifesText->text() : "") + " " +
               panel.timeLeftText->text() + (panel.plusIcon->activeSelf() ? " +" : "");
    }
};

TEST_F(HomePanelsTest, BalancesRiseOnlyWhenTheRewardLands) {
    user().SetGold(12'000);
    Show();
    const RewardDelivery coinReward = Credit(RewardType::coin, 500);
    const RewardDelivery lotusReward = Credit(RewardType::lotus, 10);
    EXPECT_EQ(coins(), "12 000");
    EXPECT_EQ(lotus(), "0");

    SceneTransitionManager::curScene = Scene::Gameplay;
    user().AddGold(1);
    // Outside the home scene nothing is held back: 12000 + 500 + 1 shows in full, with the 500
    // still in flight.
    EXPECT_EQ(coins(), "12 501");
    SceneTransitionManager::curScene = Scene::Home;
    user().SetGold(200);
    // Back home the 500 in flight are held back from 200, and the panel shows 0 rather than -300.
    EXPECT_EQ(coins(), "0");

    coinReward.Land();
    lotusReward.Land();
    EXPECT_EQ(coins(), "200");
    EXPECT_EQ(lotus(), "10");
}

TEST_F(HomePanelsTest, LivesCountDownAndTurnUnlimitedWhenThatLands) {
    Show();
    EXPECT_EQ(lives(), "5 Full");
    user().SetLifes(2);
    PassSeconds(2);
    // Two seconds have gone from the half hour that a life takes, and the life landing below must
    // not restart that countdown.
    EXPECT_EQ(lives(), "2 29:58 +");

    const RewardDelivery life = Credit(RewardType::life, 1);
    EXPECT_EQ(lives(), "2 29:58 +");
    life.Land();
    EXPECT_EQ(lives(), "3 29:58 +");

    const RewardDelivery unlimited = Credit(RewardType::infLife, 60);
    EXPECT_THAT(lives(), testing::Not(testing::HasSubstr("∞")));
    unlimited.Land();
    const Text& countdown = *MenuServiceLocator::lifePanel()->timeLeftText;
    EXPECT_EQ(lives(), "∞ 01:00:00");
    // The text with hours is longer and gets size 26; below an hour it goes back to 36.
    EXPECT_EQ(countdown.format().fontSize, 26);
    PassSeconds(1);
    EXPECT_EQ(lives(), "∞ 59:59");
    EXPECT_EQ(countdown.format().fontSize, 36);
}

TEST_F(HomePanelsTest, ATapOnLivesLeadsToWhatCanBeHad) {
    Show();
    const auto panel = MenuServiceLocator::lifePanel();
    // Lives are full and no free lives popup is set, so the tap has only a floating message to
    // give.
    Tap(panel);
    EXPECT_TRUE(PersistentRoot().GetInChildren<FloatingText>());

    panel->freeLivesPopupPrefab = [](Object& parent) -> Ref<IFreeLivesPopup> {
        const auto dialog = kit::Dialog(parent, "FreeLives");
        const auto view = dialog.root->Add<FreeLives>();
        // Open uses this reference, so it has to be set before the panel receives the view.
        view->popup = dialog.popup;
        return view;
    };
    Tap(panel);
    EXPECT_EQ(Shown<Popup>()->object().name, "FreeLives");
    Back();
    Settle();

    user().SetLifes(4);
    // With a life lost the offer of more lives comes before the free lives popup, which is still
    // set.
    Tap(panel);
    EXPECT_TRUE(Shown<MoreLivesPopup>());
    Back();
    Settle();

    // On level 1 a tap opens no popup, although a life is missing.
    user().SetLevel(1);
    Show();
    Tap(MenuServiceLocator::lifePanel());
    EXPECT_FALSE(Shown<Popup>());
}

TEST_F(HomePanelsTest, CoinsLeadToAShopAndLotusToItsExplanation) {
    Show();
    const Prefab<> shop = [](Object& parent) { return Ref<Object>(parent.AddChild("Shop")); };
    const auto panel = Instantiate(BuildGoldPanel, *home.page, Centered(), shop);
    Tap(panel);
    EXPECT_TRUE(SceneRoot().Find("Shop"));

    user().SetLifes(0);
    Tap(MenuServiceLocator::lotusPanel());
    Tap(Shown<LotusInfoPopup>()->playButton);
    EXPECT_TRUE(Shown<MoreLivesPopup>());
}

}  // namespace
}  // namespace kio
