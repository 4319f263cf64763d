#include "home/buttons/home_buttons.h"

#include "engine/assets/assets.h"
#include "home/buttons/infinite_booster_button.h"
#include "home/buttons/play_button.h"
#include "home/home_test.h"
#include "ui/kit/kit.h"
#include "ui/sorters/vertical_sorters.h"

namespace kio {
namespace {

using HomeButtonsTest = HomeTest;

TEST_F(HomeButtonsTest, PlayWearsTheLevelsKindAndChangesWhenAChallengeIsSkipped) {
    const auto face = [] { return MenuServiceLocator::playButton()->button->image()->sprite(); };
    for (const auto& [level, sprite] : {std::pair{2, "green"}, {15, "coral"}, {20, "purple"}, {16, "gold"}}) {
        user().SetLevel(level);
        Show();
        EXPECT_EQ(face(), LoadSprite(std::string("ui/button_") + sprite)) << level;
        EXPECT_EQ(MenuServiceLocator::playButton()->levelText->text(), "Level " + std::to_string(level));
    }

    while (User::GetLevelType() != LevelType::Challenge && user().level() < 200) user().SetLevel(user().level() + 1);
    Show();
    EXPECT_EQ(face(), LoadSprite("ui/button_blue"));
    user().challengeLevelData.SetLastLevelPlayedChallenge(user().level());
    EXPECT_NE(face(), LoadSprite("ui/button_blue"));
}

TEST_F(HomeButtonsTest, DoubleRewardsCountDownOnThePlayButtonWhileTheyRun) {
    Show();
    const auto panel = [] { return SceneRoot().GetInChildren<Home_PlayButtonDoubleRewardPanel>(); };
    EXPECT_FALSE(panel());
    user().rewardMultiplierData.value.AddDuration(3);
    EXPECT_EQ(panel()->timeField->text(), "00:00:03");
    PassSeconds(1);
    EXPECT_EQ(panel()->timeField->text(), "00:00:02");
    PassSeconds(3);
    EXPECT_FALSE(panel());
}

TEST_F(HomeButtonsTest, TheUnlimitedBoosterBarFollowsWhatRuns) {
    User::Init();
    Show();
    const auto view = SceneRoot().GetInChildren<Home_InfiniteBoosterInfoButton>(true);
    const Object& below = home.leftColumn->object().AddChild("Below", Centered().Sized(100));
    EXPECT_FALSE(view->object().activeSelf());

    user().infiniteBoosterData.AddInfiniteBoosterDuration(Booster::discard, 2);
    user().infiniteBoosterData.AddInfiniteBoosterDuration(Booster::shuffle, 6);
    const float yBelowButton = below.position().y;
    for (const Vec2 closingTap : {PointOf(view->object()), Vec2{300, 400}}) {
        Tap(view->button);
        EXPECT_TRUE(view->isOpen());
        Tap(closingTap);
        EXPECT_FALSE(view->isOpen());
    }

    Tap(view->button);
    const auto &discard = view->entries[0], &undo = view->entries[1], &shuffle = view->entries[2];
    const float firstPlace = discard.icon->localPosition().x;
    const float widthForTwo = view->bar->size().x;
    EXPECT_TRUE(view->barMask->activeSelf());
    EXPECT_FALSE(undo.icon->activeSelf());
    PassSeconds(4);
    EXPECT_FALSE(discard.icon->activeSelf());
    EXPECT_EQ(shuffle.timeField->text(), "2s");
    EXPECT_NEAR(shuffle.icon->localPosition().x, firstPlace, 0.01);
    EXPECT_NEAR(view->bar->size().x, widthForTwo - discard.icon->size().x, 0.01);

    PassSeconds(3);
    EXPECT_FALSE(view->barMask->activeSelf());
    EXPECT_FALSE(view->object().activeSelf());
    EXPECT_GT(below.position().y, yBelowButton);
}

TEST_F(HomeButtonsTest, TheFlickerRepeatsAlsoAfterItsPageWasAway) {
    Show();
    const auto noise = kit::Dimmer(*home.page, kClear);
    const auto fx = home.page->Add<Home_RemoveAdsButtonFx>();
    fx->noiseGraphic2 = noise;
    fx->noiseShowAlphaTD = TweenDataFloat(1, 0.1f);
    fx->noiseHideAlphaTD = TweenDataFloat(0, 0.1f);
    home.page->SetActive(false);
    home.page->SetActive(true);
    for (const auto& [seconds, alpha] : {std::pair{2.9, 0}, {0.4, 1}, {0.5, 0}, {3.0, 1}}) {
        StepFor(seconds);
        EXPECT_EQ(noise->color().a, alpha);
    }
}

TEST_F(HomeButtonsTest, TheLoadingTextCyclesItsDots) {
    Show();
    const auto label = kit::Label(*home.page, "Loading", TextStyle::Body, Centered());
    label->object().Add<LoadingText>()->textField = label;
    for (const char* text : {"Loading.", "Loading..", "Loading...", "Loading"}) {
        PassSeconds(1);
        EXPECT_EQ(label->text(), text);
    }
}

}  // namespace
}  // namespace kio
