/*
 * Runs the shared RewardManager inside a shown home scene and compares two things: what the
 * account holds and what the coin and lotus panels display. A credited reward counts as floating
 * until its icon lands, and a panel shows the account less that amount, so the two differ while an
 * icon is on its way. Home start rewards are queued first and fly only when GiveHomeStartRewards
 * is called. Finish steps the returned task to its end, and scene changes are imitated by calling
 * the transition hooks.
 */
#include "data/rules/challenge_rules.h"
#include "home/home_test.h"
#include "home/panels/currency_panels.h"
#include "home/rewards/holdings.h"
#include "home/rewards/visuals/moving_reward_visuals.h"
#include "home/rewards/visuals/opening_reward_visuals.h"
#include "home/rewards/visuals/simple_floating_reward_visual.h"
#include "ui/kit/kit.h"

namespace kio {
namespace {

using enum RewardType;

class RewardsAtHome : public HomeTest {
protected:
    RewardsAtHome() { Show(); }

    static RewardManager& rewards() { return *Services::rewardManager; }
    static int Floating(RewardType type) { return rewards().GetFloatingRewardAmount(type); }
    static std::string CoinsShown() { return MenuServiceLocator::coinPanel()->valueField->text(); }
    static std::string LotusShown() { return MenuServiceLocator::lotusPanel()->valueField->text(); }
    // Only the visual that rises on the spot has this type, so false while a reward is pending
    // means that its icon is flying to a counter.
    static bool FloatsUp() { return static_cast<bool>(PersistentRoot().GetInChildren<SimpleFloatingRewardVisual>()); }

    // Calls both hooks in the order of a real load, without replacing the scene the test has
    // built.
    static void Loaded(Scene scene) {
        SceneTransitionManager::OnBeforeSceneLoaded(scene);
        SceneTransitionManager::OnAfterSceneLoaded(scene);
    }
};

TEST_F(RewardsAtHome, LivesPassTheirCapTicketsDoNotAndChestsHaveNoContentOfTheirOwn) {
    const Holdings before = HoldingsOf(user());
    rewards().GiveRewardContent(levelChest, 3);
    rewards().GiveRewardContent(kioChest, 1);
    // A chest is opened by CreateRewardQuick; as plain content it adds nothing, whatever the
    // amount.
    EXPECT_EQ(HoldingsOf(user()), before);

    rewards().GiveRewardContent(life, 2);
    EXPECT_EQ(user().Lifes(), 7);
    rewards().GiveRewardContent(ticket, 100000);
    // The gift is far above the cap, so the count ends on the cap itself, unlike the lives above.
    EXPECT_EQ(user().challengesData.Tickets(), Rules::challengeRules->maxTickets);
}

TEST_F(RewardsAtHome, AFreshRewardIsNotSwallowedByALargerOneThatIsStillFloating) {
    rewards().GiveContentAndAddHomeStartReward(coin, 50);
    // The account already holds 150, but the 50 still floating are held back: 150 - 50 = 100.
    EXPECT_EQ(CoinsShown(), "100");

    Finish(rewards().CreateRewardQuick(coin, 30));
    // Only the 50 of the home start reward are still withheld: 180 - 50 = 130.
    EXPECT_EQ(CoinsShown(), "130");
    Finish(rewards().GiveHomeStartRewards());
    EXPECT_EQ(CoinsShown(), "180");
    EXPECT_EQ(user().Gold(), 180);
}

TEST_F(RewardsAtHome, TwoLevelsInARowFlyHomeAsOneIconThatPaysNothingAgain) {
    rewards().GiveContentAndAddHomeStartReward(lotus, 10);
    rewards().AddHomeStartRewardTile(20);
    Loaded(Scene::Gameplay);
    // Entering gameplay drops the floating amount, but the queue for home is kept, as the flight
    // below shows.
    EXPECT_EQ(Floating(lotus), 0);
    rewards().GiveContentAndAddHomeStartReward(lotus, 15);
    rewards().AddHomeStartRewardTile(20);
    Loaded(Scene::Home);
    // An unrelated credit of the same type. It must stay out of the queued icon and remain
    // floating when that icon lands.
    const RewardDelivery other = rewards().Credit(Reward{lotus, 7});

    const Task<> flown = rewards().GiveHomeStartRewards();
    // Four queued calls make two icons: equal kinds are merged.
    EXPECT_EQ(PersistentRoot().GetAllInChildren<ChestRewardVisual>(true).size(), 2u);
    StepFor(0.1);
    // 10 + 15 from the two levels, without the 7 credited separately.
    EXPECT_EQ(SceneRoot().GetInChildren<ChestRewardVisual>()->value(), 25);
    Finish(flown);
    // 10 + 15 + 7: each amount was credited when given, and the landing adds nothing.
    EXPECT_EQ(user().Lotus(), 32);
    EXPECT_EQ(Floating(lotus), 7);
    EXPECT_TRUE(rewards().GiveHomeStartRewards().done());
}

TEST_F(RewardsAtHome, WhatWasToFlyHomeIsForgottenOnTheWayToAnotherAccount) {
    rewards().GiveContentAndAddHomeStartReward(coin, 50);
    rewards().AddHomeStartRewardTile(20);
    Loaded(Scene::Splash);
    // A task that is done at once means that the queue was empty.
    EXPECT_TRUE(rewards().GiveHomeStartRewards().done());
    EXPECT_EQ(Floating(coin), 0);
}

TEST_F(RewardsAtHome, AQuickIconFliesOnlyWithTheFocusAndAHomeIconAlways) {
    // Tells the two visuals apart in two ways that must agree: after 0.3 seconds a flying icon has
    // not landed and the counter is unchanged, while one that floats up has already let the
    // counter move.
    const auto flies = [](const Task<>& given) {
        const std::string before = LotusShown();
        StepFor(0.3);
        const bool flying = !FloatsUp();
        EXPECT_EQ(LotusShown() == before, flying);
        Finish(given);
        EXPECT_EQ(LotusShown(), std::to_string(user().Lotus()));
        StepFrame();
        return flying;
    };
    EXPECT_TRUE(flies(rewards().CreateRewardQuick(lotus, 5)));
    // The popup takes the focus from the home scene, which is what turns the next quick icon into
    // a floating one.
    Popups().ShowPopupOk("Title", "Text", "OK");
    EXPECT_FALSE(flies(rewards().CreateRewardQuick(lotus, 5)));
    EXPECT_TRUE(flies(rewards().CreateHomeReward(lotus, 5)));

    // A ticket floats up even as a home reward.
    rewards().CreateHomeReward(ticket, 1);
    StepFor(0.3);
    EXPECT_TRUE(FloatsUp());
}

TEST_F(RewardsAtHome, AHomeIconFloatsUpWhereItsCounterHasGivenWayToAPopupOverIt) {
    // The dialog is tall enough to cover the counters, so there is no visible target to fly to.
    kit::Dialog(SceneRoot(), "Tall", {.titleKey = "shop_title", .height = 1800}).popup->Open();
    StepFor(0.5);
    for (const RewardType type : {lotus, life, coin}) {
        const Task<> given = rewards().CreateHomeReward(type, 1);
        StepFor(0.3);
        EXPECT_TRUE(FloatsUp()) << EnumName(type);
        Finish(given);
        StepFrame();
    }
}

TEST_F(RewardsAtHome, CoinsShowerIntoAnOpenShopWithInputBlocked) {
    // With this panel set, quick coins take the shower into the shop.
    ChestRewardVisualCoin::shopGoldPanel = Instantiate(BuildGoldPanel, *home.canvas, Centered(), Prefab<>());
    const Task<> given = rewards().CreateRewardQuick(coin, 40);
    StepFor(0.5);
    EXPECT_TRUE(Popups().IsInputBockerOpen());
    Finish(given);
    EXPECT_FALSE(Popups().IsInputBockerOpen());
    EXPECT_EQ(CoinsShown(), "140");
}

TEST_F(RewardsAtHome, AChestIsRolledOnceWhateverItsAmountAndKiosIsDoubled) {
    // Seeding with the same number before the preview and before each opening makes all three
    // rolls equal.
    Random::Seed(5);
    const LevelChestRewards roll = user().chestProgress.GenerateLevelChestContent(true);
    for (const auto& [chest, factor] : {std::pair{levelChest, 1}, {kioChest, 2}}) {
        Holdings expected = HoldingsOf(user());
        expected["coin"] += roll.gold * factor;
        // Adds instead of assigning, because the rolled type may be coin as well and both sums
        // then belong to one entry.
        expected[EnumName(roll.rewardType)] += roll.rewardAmount * factor;
        Random::Seed(5);
        // The amount of 3 must not multiply anything; only the kind of chest sets the factor.
        Finish(rewards().CreateRewardQuick(chest, 3));
        EXPECT_EQ(HoldingsOf(user()), expected);
    }
}

TEST_F(RewardsAtHome, AnIconShowsItsAmountUnlessThatIsOneAndPaysOnlyOnce) {
    const auto shown = [this](Reward reward) -> std::string {
        const auto icon = InstantiateRewardVisual(*home.canvas, reward);
        return icon->ribbon->activeSelf() ? icon->amountTextField->text() : "";
    };
    EXPECT_EQ(shown({undo, 1}), "");
    EXPECT_EQ(shown({undo, 2}), "2");
    EXPECT_EQ(shown({infLife, 1}), "1m");
    // Minutes are shown in whole hours from some point on: 90 reads "1h", not "1h 30m". A single
    // minute keeps its label, unlike a single undo.
    EXPECT_EQ(shown({infLife, 90}), "1h");

    const auto icon = InstantiateRewardVisual(*home.canvas, Reward{lotus, 4});
    Finish(icon->GiveFloatingReward(0));
    // The second call finds the icon already paid out, so the lotus count stays at 4 instead of 8.
    Finish(icon->TurnIntoReward(0));
    EXPECT_EQ(user().Lotus(), 4);
}

}  // namespace
}  // namespace kio
