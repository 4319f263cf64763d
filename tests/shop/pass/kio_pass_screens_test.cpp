/*
 * Plays the monthly pass through its home button, panel and purchase popup, under a small set of
 * rules with four stages. Stages count from 0, and the pass's index is the stage being filled, so
 * stages below it are reached and index 4 means that all are. New badges wait as pending progress
 * until the button or the panel moves them in. Purchases run over several frames, so tests step
 * time before reading their result.
 */
#include "data/rules/kio_pass_rules.h"
#include "engine/assets/assets.h"
#include "engine/canvas/image.h"
#include "home/home_test.h"
#include "home/panels/life_panel.h"
#include "home/rewards/holdings.h"
#include "home/rewards/presenters/full_screen_reward_giver.h"
#include "shop/iap/iap_manager.h"
#include "shop/pass/kio_pass_button.h"
#include "shop/pass/kio_pass_panel.h"
#include "shop/pass/kio_pass_popup.h"
#include "shop/pass/kio_pass_rows.h"
#include "ui/images/image_helpers.h"
#include "ui/widgets/state_icons.h"

namespace kio {
namespace {

using testing::Contains;

/// Four stages, with a chest ahead on each track.
constexpr const char* kRules = R"({"enabled": true, "showFirstAtLevel": 28, "badgeRequired": [0, 2, 3, 3],
    "rewardsFree": [{"reward": "coin", "value": 10}, {"reward": "coin", "value": 20},
                    {"reward": "lotus", "value": 30}, {"reward": "kioChest", "value": 1}],
    "rewardsPremium": [{"reward": "coin", "value": 100}, {"reward": "lotus", "value": 200},
                       {"reward": "coin", "value": 300}, {"reward": "levelChest", "value": 1}],
    "grandPrizeContent": {"coin": 1000, "discard": 1, "undo": 2, "shuffle": 3}})";

class KioPassScreens : public HomeTest {
protected:
    // The rules are in place before the pass's data is reset. Level 60 is well past the first
    // level of 28, so the pass is on unless a test lowers the level.
    KioPassScreens() {
        SetServerTime();
        user().SetLevel(60);
        Rules::kioPassRules.Set(kRules);
        pass().ResetDataOnNextMonth();
        pass().guided = true;
    }

    static UserKioPassProgressV2& pass() { return user().kioPassProgressV2; }

    /// At `index`, with `pending` badges still to come.
    static void Stand(int index, int progress = 0, int pending = 0) {
        pass().index = index;
        pass().progress = progress;
        pass().SetProgressToAdd(pending);
    }

    // Builds home anew on each call and replaces the opener. The button's builder picks its own
    // parent, the right column, so the lambda ignores the object it is given.
    Ref<Home_KioPassButton> ComeHome() {
        Build();
        const auto button = Instantiate([this](Object&) { return BuildKioPassButton(*home.rightColumn); }, SceneRoot());
        opener = Instantiate(BuildKioPassManager, *home.canvas);
        StepFrame();
        return button;
    }

    /// Over the home screen, where what is claimed flies to.
    Ref<Home_KioPassPanel> OpenPanel() {
        if (!home.canvas) Show();
        const auto panel = Instantiate(BuildKioPassPanel, SceneRoot());
        panel->Open();
        Settle();
        return panel;
    }

    // The row is taken with at(), so a stage without a row throws instead of reading out of range.
    static Ref<KioPass_RewardBoxVisual> Box(const Ref<Home_KioPassPanel>& panel, int stage, bool free) {
        return free ? panel->rows.at(stage)->rewardBoxFree : panel->rows.at(stage)->rewardBoxPremium;
    }

    /// Whether a bubble, or anything else in view, says that.
    static bool Says(const std::string& text) {
        for (const Object* root : {&SceneRoot(), &PersistentRoot()}) {
            for (const Ref<Text>& label : root->GetAllInChildren<Text>()) {
                if (label->plainText() == text) return true;
            }
        }
        return false;
    }

    Ref<Home_KioPassManager> opener;
};

TEST_F(KioPassScreens, TheButtonShowsWhileThePassIsOnAndMarksAWaitingReward) {
    // Stage 0 needs no badges, so its free reward is waiting from the start. Marking it as
    // collected clears the mark on the next visit.
    EXPECT_TRUE(ComeHome()->exclamationMark->activeSelf());
    pass().rewardsCollectedFree = {0};
    EXPECT_FALSE(ComeHome()->exclamationMark->activeSelf());
    const auto button = ComeHome();
    pass().OnEventReset();
    EXPECT_FALSE(button->object().activeSelf());

    user().SetLevel(27);
    EXPECT_FALSE(ComeHome()->object().activeSelf());
}

TEST_F(KioPassScreens, BadgesInsideTheStageAreMovedInByTheButtonAndOpenNothing) {
    // Stage 1 needs two badges, so the pending one leaves it half full: the bar ends at 1 / 2 =
    // 0.5 and no stage is reached.
    Stand(1, 0, 1);
    const auto button = ComeHome();
    const auto calculator = button->object().Get<HomeButtonRewardCalculator_KioPass>();
    ASSERT_TRUE(calculator->ShouldPlay());
    Finish(calculator->Play());
    EXPECT_EQ(pass().GetIndexAndProgress(false), (UserKioPassProgressV2::IndexAndProgress{1, 1}));
    EXPECT_EQ(pass().GetProgressToAdd(), 0);
    EXPECT_FLOAT_EQ(button->bar->fillAmount(), 0.5f);
    // With no pending badges left, the opener has nothing to show and its task is done at once.
    EXPECT_TRUE(opener->Open().done());
}

TEST_F(KioPassScreens, BadgesThatReachAStageAreLeftForThePanelWhichTakesNoBackKeyWhileItShowsThem) {
    Stand(1, 1, 5);
    const auto button = ComeHome();
    Finish(button->object().Get<HomeButtonRewardCalculator_KioPass>()->Play());
    // The button fills its bar to the end of the stage but leaves all five badges pending, so that
    // the panel can show them arrive.
    EXPECT_FLOAT_EQ(button->bar->fillAmount(), 1);
    EXPECT_EQ(pass().GetProgressToAdd(), 5);

    const Task<> opened = opener->Open();
    StepFor(0.5);
    const auto panel = SceneRoot().GetInChildren<Home_KioPassPanel>();
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->isBlockedInput);
    // The back key arrives while the panel still blocks input, and must leave it open.
    Back();
    EXPECT_TRUE(panel);
    StepFor(3);
    EXPECT_FALSE(panel->isBlockedInput);
    // 1 + 5 badges fill stage 1 (2) and stage 2 (3), and leave 1 on stage 3.
    EXPECT_EQ(pass().GetIndexAndProgress(false), (UserKioPassProgressV2::IndexAndProgress{3, 1}));
    EXPECT_TRUE(panel->rows[2]->rewardBoxFree->claimButton->object().activeSelf());
    EXPECT_FALSE(panel->rows[2]->rewardBoxFree->lockIcon->icon->activeSelf());

    // Only the last row reached glows, also after a second leap.
    pass().SetPremiumType(2);
    Finish(panel->UnlockPremium(2));
    Settle();
    for (int stage = 0; stage < 4; ++stage) {
        SCOPED_TRACE(stage);
        const auto& row = panel->rows[stage];
        // An inactive background counts as 0, so a row passes whether it hides the unused
        // background or fades it out.
        const float glow = row->numberBgGlowing->object().activeSelf() ? row->numberBgGlowing->color().a : 0;
        const float plain = row->numberBgNormal->object().activeSelf() ? row->numberBgNormal->color().a : 0;
        EXPECT_FLOAT_EQ(glow, stage == 3 ? 1 : 0);
        EXPECT_FLOAT_EQ(plain, stage == 3 ? 0 : 1);
    }
    // Now that input is free, the same key closes the panel, and the opener's task can end.
    Back();
    Finish(opened);
    EXPECT_TRUE(button->exclamationMark->activeSelf());
}

TEST_F(KioPassScreens, AClaimPaysOnceAndALockedBoxTellsWhy) {
    // Stages 0 and 1 are reached and 2 is not, which gives the table below a box for each kind of
    // refusal.
    Stand(2);
    const auto panel = OpenPanel();
    const Holdings before = HoldingsOf(user());
    Tap(Box(panel, 1, true)->claimButton);
    // Stage 1's free reward is 20 coins. They are checked straight after the tap, before the
    // animation settles.
    EXPECT_EQ(HoldingsOf(user())["coin"], before.at("coin") + 20);
    EXPECT_THAT(pass().rewardsCollectedFree, Contains(1));
    Settle();
    EXPECT_TRUE(Box(panel, 1, true)->tickIcon->object().activeSelf());

    // Stage 1 was claimed above, stage 2 is not reached, and without a pass the premium box of
    // reached stage 0 asks for one. An unreached premium box has a message of its own.
    const struct {
        int stage;
        bool free;
        const char* key;
    } refusals[] = {
        {1, true, "kio_pass_message_already_claimed"},
        {2, true, "kio_pass_message_locked"},
        {0, false, "kio_pass_message_buy_premium"},
        {2, false, "kio_pass_message_locked_premium"},
    };
    for (const auto& refusal : refusals) {
        SCOPED_TRACE(refusal.key);
        Tap(Box(panel, refusal.stage, refusal.free)->button);
        Settle();
        EXPECT_TRUE(Says(Strings::Get(refusal.key)));
        // A tap in the corner, away from the boxes, before the next box is tried.
        Tap(Vec2{10, 10});
    }
    // The two chests of stage 3 differ in kind, so each must list its own ranges: kioChest on the
    // free track, levelChest on the premium one.
    Tap(Box(panel, 3, true)->button);
    EXPECT_TRUE(Shown<KioPassChestContentMessageBox>());
    EXPECT_TRUE(Says("50-200") && Says("2-4"));
    Tap(Vec2{10, 10});
    Tap(Box(panel, 3, false)->button);
    EXPECT_TRUE(Says("25-100") && Says("1-2"));
    // Only the first claim has paid: none of the taps on claimed, locked or chest boxes added
    // coins.
    EXPECT_EQ(HoldingsOf(user())["coin"], before.at("coin") + 20);
}

TEST_F(KioPassScreens, TheGrandPrizeWantsAPassAndEveryStageAndIsMarkedBeforeItsScreenIsSeen) {
    // Every stage is reached but no pass is held, so a tap only tells what the prize is and
    // collects nothing.
    Stand(4);
    auto panel = OpenPanel();
    const int coins = user().Gold();
    Tap(panel->grandPrizeRow->button);
    EXPECT_TRUE(Shown<RewardMessageBox>());
    EXPECT_FALSE(pass().isGrandPrizeCollected);
    panel->Close();

    pass().SetPremiumType(1);
    panel = OpenPanel();
    Tap(panel->grandPrizeRow->claimButton);
    // Both the mark and the coins are there while the reward screen is still up, so a player who
    // leaves at that point neither loses the prize nor gets it twice.
    EXPECT_TRUE(pass().isGrandPrizeCollected);
    EXPECT_EQ(user().Gold(), coins + 1000);
    EXPECT_TRUE(Shown<FullScreenRewardGiver>());
    Tap(panel->grandPrizeRow->button);
    EXPECT_EQ(user().Gold(), coins + 1000);
}

TEST_F(KioPassScreens, APassTakenLateOpensThePremiumTrackWithoutReadingPastTheLastStage) {
    for (const int type : {1, 2}) {
        SCOPED_TRACE(type);
        // The field is written directly to take back the pass from the previous round.
        pass().premiumType = 0;
        // All four stages are done and five badges are still pending. They have no stage to go to,
        // and neither call below may look for a row 4.
        Stand(4, 0, 5);
        const auto panel = OpenPanel();
        Finish(panel->IncreaseBar());
        pass().SetPremiumType(type);
        Finish(panel->UnlockPremium(type));
        Settle();
        // Stage 3 is the last one, so its premium box and the grand prize both become claimable
        // with either type of pass.
        EXPECT_TRUE(Box(panel, 3, false)->claimButton->object().activeSelf());
        EXPECT_TRUE(panel->grandPrizeRow->claimButton->object().activeSelf());
        panel->Close();
    }
}

TEST_F(KioPassScreens, ThePremiumPassShowsItsBonusStagesArrive) {
    // Starts low on stage 1, so that the bonus stages have rows to run through.
    Stand(1, 1);
    const auto panel = OpenPanel();
    const auto popup = Instantiate(BuildKioPassPopup, SceneRoot());
    popup->Open(panel);
    Settle();
    EXPECT_TRUE(Says(Strings::Get("kio_pass_popup_you")));
    Tap(popup->buyButtonPremiumPass);
    StepFor(5);
    EXPECT_EQ(pass().GetPremiumType(), 2);
    EXPECT_FALSE(popup);
    // With four stages the index stops at 4, one past the last row, which also makes the grand
    // prize claimable.
    EXPECT_EQ(panel->curIndex, 4);
    EXPECT_TRUE(Box(panel, 0, false)->claimButton->object().activeSelf());
    EXPECT_TRUE(panel->grandPrizeRow->claimButton->object().activeSelf());
    EXPECT_FALSE(panel->activateButton->interactable());
    // Taken, not out of reach: the button stays gold under its tick.
    EXPECT_EQ(panel->activateButton->object().Get<Image>()->sprite(), LoadSprite("ui/button_gold"));
    EXPECT_TRUE(panel->activateButtonTick->activeSelf());
}

TEST_F(KioPassScreens, APassRefillsTheLivesAlsoWhileUnlimitedLifeRuns) {
    // Changed before the panel is built, so that its first free box hands out 15 minutes of
    // unlimited life instead of coins.
    Rules::kioPassRules->rewardsFree[0] = {RewardType::infLife, 15};
    // Starts below the full count, so that a refill can be told from lives that were left alone.
    user().SetLifes(3);
    Stand(1);
    const auto panel = OpenPanel();
    Tap(Box(panel, 0, true)->claimButton);
    Settle();
    ASSERT_TRUE(user().infiniteLifeData.HasInfiniteLife());

    const auto popup = Instantiate(BuildKioPassPopup, SceneRoot());
    popup->Open(panel);
    Settle();
    Tap(popup->buyButtonPremiumPass);
    StepFor(5);
    ASSERT_EQ(pass().GetPremiumType(), 2);
    panel->Close();

    // The pass was bought while unlimited life ran, so the refill is read only after its 15
    // minutes have ended. Eight lives, in the data and on the panel, show that it was not lost.
    Clock::Advance(TimeSpan::FromMinutes(15));
    PassSeconds(2);
    ASSERT_FALSE(user().infiniteLifeData.HasInfiniteLife());
    EXPECT_EQ(user().Lifes(), 8);
    const auto lives = SceneRoot().GetInChildren<LifePanel>();
    ASSERT_TRUE(lives);
    EXPECT_EQ(lives->lifesText->plainText(), "8");
}

TEST_F(KioPassScreens, APassTakenAfterThePanelClosedIsStillGiven) {
    Stand(1);
    const auto panel = OpenPanel();
    const auto popup = Instantiate(BuildKioPassPopup, SceneRoot());
    popup->Open(panel);
    Settle();
    Tap(popup->buyButtonKioPass);
    // Closes the panel right after the tap, while the purchase is still running. The popup must
    // finish it without the panel it was opened with.
    panel->Close();
    StepFor(5);
    EXPECT_EQ(pass().GetPremiumType(), 1);
    EXPECT_FALSE(popup);
}

TEST_F(KioPassScreens, ThePanelAndItsOfferCloseOnTheSecondAfterThePassTurnsOff) {
    const auto panel = OpenPanel();
    const auto popup = Instantiate(BuildKioPassPopup, SceneRoot());
    popup->Open(panel);
    Settle();
    // Level 27 is below the first level of 28, which turns the pass off while both are open. They
    // notice as seconds pass, with no tap from the player.
    user().SetLevel(27);
    PassSeconds(2);
    EXPECT_FALSE(popup);
    EXPECT_FALSE(panel);
}

}  // namespace
}  // namespace kio
