// Into and out of a level in the whole game, by taps.

#include "core/scenes/scene_transition_manager.h"
#include "data/rules/economy_rules.h"
#include "data/user/user.h"
#include "gameplay/board/root/game_manager.h"
#include "gameplay/board/root/gameplay_services.h"
#include "gameplay/modes/shared/win_rewards.h"
#include "gameplay/preboosters/preboosters_manager.h"
#include "services/notifications/local_notification_controller.h"
#include "support/game_test.h"
#include "support/stand_ins.h"

namespace kio {
namespace {

using LevelFlowTest = GameTest;

TEST_F(LevelFlowTest, AChoiceMadeAtHomeReachesTheLevelAndGivingUpLeadsBack) {
    ScriptStandIns(R"({"mediation": {"viewer": "Watches"}})");
    Start();
    // The choice is made at home and the level starts after it, so the active flag and the stock
    // below show what survived the scene change. The count is read once the level runs, after its
    // start has charged for the choice.
    Do("open PreboostersPopup\nuntil StartButton\nwait 1\ntap Slot_plusOne\ntap StartButton\nwait 7");
    User& user = User::cur();
    EXPECT_TRUE(GameplayServices::preboostersManager->isPlusOneActive());
    EXPECT_EQ(user.preboosterData.GetPreBoosterAmount(Prebooster::plusOne), 2);

    GameplayServices::gameManager->ForceLoseLevel();
    // One back press turns down the continue, and the next two pass a warning apiece. Waiting for
    // the next name first keeps a press from coming before its step is up.
    Do("until PlayOnButton\nback\nuntil FirstAttemptWarning\nback\nuntil LifeWarning\nback");
    Do("until StartButton\nwait 1\ntap Slot_plusOne\ntap PreboostersPopup/CloseButton\nuntil PlayButton");
    // The slot is chosen again, but the popup is closed instead of started, so the count is still
    // the 2 from above: choosing alone costs nothing.
    EXPECT_EQ(user.preboosterData.GetPreBoosterAmount(Prebooster::plusOne), 2);
    EXPECT_EQ(user.Lifes(), 4);
}

TEST_F(LevelFlowTest, TheWinThatUnlocksAPreboosterLeadsHomeToItsGift) {
    Start();
    Do("until PlayButton");
    for (const auto& [prebooster, rule] : Rules::preboosterRulesV2->preboosters) {
        User::cur().SetLevel(rule.unlocksAfterLevel);
        EXPECT_FALSE(WinRewards::OffersContinue()) << rule.unlocksAfterLevel;
    }
}

TEST_F(LevelFlowTest, TheNextLevelWaitsBehindTheQuestionAboutNotifications) {
    Start();
    Do("level Normal 3");
    GameplayServices::gameManager->ForceWinLevel();
    // The last wait lets the next level load behind the question. The state is then already
    // PlayingStage, so preventInput is what holds the player back.
    Do("until ContinueButton\nwait 1\ntap ContinueButton\nuntil YesButton\nwait 4");
    EXPECT_EQ(GameplayServices::gameManager->gameState(), GameState::PlayingStage);
    EXPECT_TRUE(GameplayServices::gameManager->preventInput());
    Do("tap YesButton\nwait 1");
    EXPECT_FALSE(GameplayServices::gameManager->preventInput());
}

TEST_F(LevelFlowTest, AQuestionAskedBeforeALevelLoadsHoldsThatLevelToo) {
    Start();
    Do("until PlayButton");
    User::cur().SetLevel(3);
    // Asked at home and left unanswered across the load, so the hold cannot depend on the level
    // having raised the question itself.
    LocalNotificationController::RegisterForNotifications();
    Do("until YesButton");
    SceneTransitionManager::LoadScene(SceneTransitionManager::Scene::Gameplay);
    Do("wait 8");
    ASSERT_TRUE(GameplayServices::gameManager);
    EXPECT_TRUE(GameplayServices::gameManager->preventInput());
    Do("tap NoButton\nwait 1");
    EXPECT_FALSE(GameplayServices::gameManager->preventInput());
}

}  // namespace
}  // namespace kio
