/*
 * Checks the buttons of the home screen: the look of the play button, the countdowns of running
 * rewards and boosters, the room in the side columns, and two small repeating effects. The tests
 * set up the user, bring up the page with Show, then tap or let seconds pass and read sprites,
 * texts and positions from the live objects. Several changes are made after Show on purpose,
 * because the page has to follow them without being shown again.
 */
#include "home/buttons/home_buttons.h"

#include "engine/assets/assets.h"
#include "engine/canvas/camera.h"
#include "engine/canvas/screen.h"
#include "home/buttons/infinite_booster_button.h"
#include "home/buttons/play_button.h"
#include "home/home_test.h"
#include "ui/buttons/juicy_button.h"
#include "ui/kit/kit.h"
#include "ui/sorters/vertical_sorters.h"

namespace kio {
namespace {

using HomeButtonsTest = HomeTest;

TEST_F(HomeButtonsTest, PlayWearsTheLevelsKindAndChangesWhenAChallengeIsSkipped) {
    // Looks the button up on each call, so it stays right across the repeated calls of Show.
    const auto face = [] { return MenuServiceLocator::playButton()->button->image()->sprite(); };
    for (const auto& [level, sprite] : {std::pair{2, "green"}, {15, "coral"}, {20, "purple"}, {16, "gold"}}) {
        user().SetLevel(level);
        Show();
        EXPECT_EQ(face(), LoadSprite(std::string("ui/button_") + sprite)) << level;
        EXPECT_EQ(MenuServiceLocator::playButton()->levelText->text(), "Level " + std::to_string(level));
    }

    while (User::GetLevelType() != LevelType::Challenge && user().level() < 200) user().SetLevel(user().level() + 1);
    // The search above gives up at level 200, so if no challenge turns up, the test fails on the
    // sprite instead of running for ever.
    Show();
    EXPECT_EQ(face(), LoadSprite("ui/button_blue"));
    // No Show follows: the button has to change its colour by itself when the challenge is marked
    // as played.
    user().challengeLevelData.SetLastLevelPlayedChallenge(user().level());
    EXPECT_NE(face(), LoadSprite("ui/button_blue"));
}

TEST_F(HomeButtonsTest, DoubleRewardsCountDownOnThePlayButtonWhileTheyRun) {
    Show();
    // Finds only an active panel, so null means that it is hidden or gone.
    const auto panel = [] { return SceneRoot().GetInChildren<Home_PlayButtonDoubleRewardPanel>(); };
    EXPECT_FALSE(panel());
    user().rewardMultiplierData.value.AddDuration(3);
    EXPECT_EQ(panel()->timeField->text(), "00:00:03");
    PassSeconds(1);
    EXPECT_EQ(panel()->timeField->text(), "00:00:02");
    // Two seconds are left, and the third makes sure that they have run out.
    PassSeconds(3);
    EXPECT_FALSE(panel());
}

TEST_F(HomeButtonsTest, TheUnlimitedBoosterBarFollowsWhatRuns) {
    User::Init();
    Show();
    const auto view = SceneRoot().GetInChildren<Home_InfiniteBoosterInfoButton>(true);
    // A neighbour in the same column, whose height tells whether the bar's button takes up room.
    const Object& below = home.leftColumn->object().AddChild("Below", Centered().Sized(100));
    EXPECT_FALSE(view->object().activeSelf());

    user().infiniteBoosterData.AddInfiniteBoosterDuration(Booster::discard, 2);
    user().infiniteBoosterData.AddInfiniteBoosterDuration(Booster::shuffle, 6);
    const float yBelowButton = below.position().y;
    // The open bar closes on a tap on its own button and on a tap elsewhere on the screen.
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
    // Undo was given no time, so its icon stays hidden between the other two.
    EXPECT_FALSE(undo.icon->activeSelf());
    // Discard had 2 seconds and is over; shuffle has 6 - 4 = 2 left. It moves up to the first
    // place, and the bar narrows by one icon.
    PassSeconds(4);
    EXPECT_FALSE(discard.icon->activeSelf());
    EXPECT_EQ(shuffle.timeField->text(), "2s");
    EXPECT_NEAR(shuffle.icon->localPosition().x, firstPlace, 0.01);
    EXPECT_NEAR(view->bar->size().x, widthForTwo - discard.icon->size().x, 0.01);

    // Seven seconds in all, past the end of shuffle too. The button disappears, and the neighbour
    // below moves up into its room.
    PassSeconds(3);
    EXPECT_FALSE(view->barMask->activeSelf());
    EXPECT_FALSE(view->object().activeSelf());
    EXPECT_GT(below.position().y, yBelowButton);
}

TEST_F(HomeButtonsTest, EverySideButtonThatCanShowAtOnceLiesClearOfTheRowAndTheOthersAndTakesItsTap) {
    // As many as the game can show at once on either side, in buttons of the event buttons' size.
    constexpr int kButtons = 9;
    const auto toScreen = [](const Object& object) {
        const Rect world = object.worldRect();
        return Rect::FromCorners(WorldToScreen(world.min()), WorldToScreen(world.max()));
    };
    for (const auto& [width, height] : {std::pair{540, 960}, {450, 1050}, {720, 960}}) {
        Screen::SetWindowSize(width, height);
        Show(kOtherTabs);
        std::vector<std::pair<Ref<JuicyButton>, int>> buttons;
        // The click handlers keep references to entries of this vector. Without the reserve,
        // growing it would move the entries and leave those references dangling.
        buttons.reserve(2 * kButtons);
        for (const Ref<VerticalSorter>& column : {home.leftColumn, home.rightColumn}) {
            for (int i = 0; i < kButtons; ++i) {
                const auto button = kit::RoundButton(column->object(), "Side" + std::to_string(i), ButtonLook::Blue,
                                                     "ui/icon_star", Centered().Sized(160, 170));
                auto& entry = buttons.emplace_back(button, 0);
                button->onClick.Add(kForever, [&entry] { ++entry.second; });
            }
            // Sorting shrinks a column that is too long for the window, and the limit on the scale
            // keeps its buttons readable.
            column->Sort(false);
            EXPECT_GE(column->object().localScale().x, 0.7f) << width << "x" << height << ": shrunk past reading";
        }
        StepFrame();

        const Rect screen{0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
        const Rect row = toScreen(*home.buttonRow);
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            const Rect at = toScreen(buttons[i].first->object());
            SCOPED_TRACE(testing::Message() << width << "x" << height << " button " << i);
            // The part on the screen is as large as the button itself only if nothing sticks out.
            EXPECT_EQ(at.Intersection(screen).size(), at.size());
            EXPECT_GT(at.y, row.yMax());
            // Compares with the earlier buttons only, so each of the 153 pairs among 18 buttons is
            // looked at once.
            for (std::size_t j = 0; j < i; ++j) EXPECT_FALSE(at.Overlaps(toScreen(buttons[j].first->object()))) << j;
        }
        for (auto& [button, clicks] : buttons) {
            Tap(button);
            Settle();
            // A tap caught by another button would leave this count at 0, and one caught earlier
            // for a neighbour would make it 2.
            EXPECT_EQ(clicks, 1) << width << "x" << height << " " << button->object().name;
        }
    }
    // The window size is static, so it is put back for the tests that follow.
    Screen::SetWindowSize(540, 960);
}

TEST_F(HomeButtonsTest, TheFlickerRepeatsAlsoAfterItsPageWasAway) {
    Show();
    const auto noise = kit::Dimmer(*home.page, kClear);
    const auto fx = home.page->Add<Home_RemoveAdsButtonFx>();
    fx->noiseGraphic2 = noise;
    fx->noiseShowAlphaTD = TweenDataFloat(1, 0.1f);
    fx->noiseHideAlphaTD = TweenDataFloat(0, 0.1f);
    // Switching the page off and on comes before any time passes, so all that follows is the
    // effect after its return.
    home.page->SetActive(false);
    home.page->SetActive(true);
    // The steps add up to 2.9, 3.3, 3.8 and 6.8 seconds: dark, lit, dark again, and lit in the
    // second cycle.
    for (const auto& [seconds, alpha] : {std::pair{2.9, 0}, {0.4, 1}, {0.5, 0}, {3.0, 1}}) {
        StepFor(seconds);
        EXPECT_EQ(noise->color().a, alpha);
    }
}

TEST_F(HomeButtonsTest, TheLoadingTextCyclesItsDots) {
    Show();
    const auto label = kit::Label(*home.page, "Loading", TextStyle::Body, Centered());
    label->object().Add<LoadingText>()->textField = label;
    // The first second already adds a dot, and the fourth brings back the bare word.
    for (const char* text : {"Loading.", "Loading..", "Loading...", "Loading"}) {
        PassSeconds(1);
        EXPECT_EQ(label->text(), text);
    }
}

}  // namespace
}  // namespace kio
