/*
 * Watches how rewards are shown on the home screen: full screen and chest presenters, points
 * flying into buttons, and queued rewards flying home. Most tests start a presentation, step time
 * to a chosen moment, check what is visible and then let the task finish. The amount still
 * floating in the reward manager tells whether a reward has landed, separately from the task and
 * the screen.
 */
#include "home/home_test.h"
#include "home/rewards/home_buttons/home_button_reward_fx.h"
#include "home/rewards/home_buttons/home_reward_openers.h"
#include "home/rewards/presenters/reward_overlay.h"
#include "home/rewards/visuals/chest_reward_visual.h"
#include "home/rewards/visuals/simple_floating_reward_visual.h"

namespace kio {
namespace {

using enum RewardType;

class RewardPresenters : public HomeTest {
protected:
    RewardPresenters() { Show(); }

    static RewardManager& rewards() { return *Services::rewardManager; }
};

TEST_F(RewardPresenters, BothScreensCloseOnceTheirIconsAreThereAndEndWhenTheyHaveFlownHome) {
    const std::vector<Reward> gift{{lotus, 5}, {coin, 30}};
    for (const bool isChest : {false, true}) {
        const Task<> shown = isChest ? rewards().OpenChest(gift, "Chest") : rewards().CreateFullScreenRewards(gift);
        const auto screen = SceneRoot().GetInChildren<RewardOverlay>();
        // A tap and a Back right at the start must not close the screen, as its icons are not
        // there yet; four seconds later it still stands.
        Tap(screen->button);
        Back();
        StepFor(4);
        ASSERT_TRUE(screen);
        EXPECT_FALSE(home.menuManager->IsFocused());

        // Covers both ways out, Back for the chest and the button for the full screen.
        isChest ? Back() : Tap(screen->button);
        StepFor(0.45);
        EXPECT_FALSE(screen);
        // The screen is gone, but the task stays pending until the flights end, with the 5 lotus
        // still counted as floating.
        EXPECT_TRUE(shown.pending());
        EXPECT_EQ(rewards().GetFloatingRewardAmount(lotus), 5);
        EXPECT_FALSE(PersistentRoot().GetInChildren<SimpleFloatingRewardVisual>());
        Finish(shown);
        EXPECT_EQ(rewards().GetFloatingRewardAmount(lotus) + rewards().GetFloatingRewardAmount(coin), 0);
    }
    // Both rounds paid 30 coins each, 60 on top of the 100 at the start, so neither the early
    // input nor the landing paid twice.
    EXPECT_EQ(user().Gold(), 160);
}

TEST_F(RewardPresenters, AChestFindsAPlaceOnTheScreenForAnyNumberOfRewards) {
    // Zero is included: an empty chest must still open and close without icons.
    for (const std::size_t count : {0, 1, 3, 4, 13}) {
        const Task<> shown = rewards().OpenChest(std::vector<Reward>(count, {undo, 2}), "Chest");
        StepFor(4);
        const auto icons = SceneRoot().GetAllInChildren<ChestRewardVisual>();
        ASSERT_EQ(icons.size(), count);
        for (std::size_t i = 0; i < count; ++i) {
            const Rect place = icons[i]->object().worldRect();
            EXPECT_TRUE(home.canvas->worldRect().Contains(place.min()) &&
                        home.canvas->worldRect().Contains(place.max()));
            // Comparing each icon with the earlier ones covers every pair once, 78 pairs for 13
            // icons.
            for (std::size_t j = 0; j < i; ++j) EXPECT_FALSE(place.Overlaps(icons[j]->object().worldRect())) << count;
        }
        Back();
        Finish(shown);
        StepFrame();
    }
}

// Logs its calls into the test's vector, which must outlive it. Points are 0 until Prepare, so a
// manager that asked ShouldPlay first would skip it.
class Calculator : public HomeButtonRewardCalculatorBase {
public:
    Calculator(int gained, std::vector<std::string>* calls) : gained_(gained), calls_(calls) {}

    void Prepare() override { points_ = gained_; }
    bool ShouldPlay() override { return points_ > 0; }
    Task<> Play() override {
        calls_->push_back("play " + std::to_string(points_));
        return Wait(this, 1);
    }
    void ResetData() override { calls_->push_back("reset"); }

private:
    int gained_;
    int points_ = 0;
    std::vector<std::string>* calls_;
};

TEST_F(RewardPresenters, CalculatorsWithPointsTakeTurnsAndAllSettleWhenTheyGo) {
    std::vector<std::string> calls;
    const auto manager = Spawn<HomeButtonsContentGiverManager>();
    for (const int gained : {3, 0, 5}) {
        manager->homeButtonFxPlayers.push_back(manager->object().Add<Calculator>(gained, &calls));
    }
    const Task<> opened = manager->Open();
    StepFor(0.3);
    EXPECT_THAT(calls, testing::ElementsAre("play 3"));
    StepFor(0.1);
    // The second play starts before the first one's full second is over, and the calculator with 0
    // points between them is passed over.
    EXPECT_THAT(calls, testing::ElementsAre("play 3", "play 5"));
    StepFor(0.8);
    // At 1.2 seconds the second play, begun after 0.3, has not had its full second, so the manager
    // must still be waiting for it.
    EXPECT_TRUE(opened.pending());
    Finish(opened);
    manager->object().DestroyNow();
    // All three are reset, including the one that never played.
    EXPECT_EQ(std::ranges::count(calls, "reset"), 3);
}

TEST_F(RewardPresenters, PointsFlyIntoAButtonAsAFewIconsAndADoubledAmountShowsHalfFirst) {
    struct Case {
        int value;
        bool isDouble;
        const char* first;
        const char* last;
        int icons;
    };
    // A single point shows no text. Ten points make only 4 icons, and a doubled 3 starts at half
    // rounded up, +2, before it reaches +3.
    for (const Case& c : {Case{1, false, "", "", 1}, {10, false, "+10", "+10", 4}, {3, true, "+2", "+3", 3}}) {
        const auto fx = Instantiate(BuildHomeButtonRewardFx, *home.canvas, "ui/star");
        const Task<> played = fx->Init(c.value, c.isDouble, home.canvas->AddChild("Icon"));
        StepFor(0.6);
        EXPECT_EQ(fx->amountTextField->text(), c.first);
        EXPECT_EQ(std::ranges::count(fx->object().childList(), "SmallIcon", &Object::name), c.icons);
        Finish(played);
        EXPECT_EQ(fx->amountTextField->text(), c.last);
        // The effect removes itself some time after its task has finished, without the caller's
        // help.
        StepFor(5.1);
        EXPECT_FALSE(fx);
    }
}

TEST_F(RewardPresenters, TheFlightHomeBlocksInputOnlyWhileACollectionHasARewardWaiting) {
    const auto opener = Spawn<Home_RewardManager>();
    for (const bool waiting : {false, true}) {
        user().pearlTileProgress.tilesToAdd = waiting ? 100000 : 0;
        // The reward is queued before Open so that there is something to fly in both rounds; only
        // the waiting tiles differ.
        rewards().GiveContentAndAddHomeStartReward(coin, 5);
        const Task<> opened = opener->Open();
        EXPECT_EQ(Popups().IsInputBockerOpen(), waiting);
        Finish(opened);
        EXPECT_FALSE(Popups().IsInputBockerOpen());
    }
}

}  // namespace
}  // namespace kio
