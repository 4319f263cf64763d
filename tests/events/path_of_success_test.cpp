/*
 * Checks the win streak ladder, its button and its one automatic opening, then the star event
 * popup and the icons that turn with a wheel. The fixture puts the player above the opening level
 * with empty progress and no known campaign. Tests change the live user through progress(), and
 * LearnCampaign() supplies the campaign where one is needed. The rules are shared by the whole
 * program, so the fixture puts them back when a test ends.
 */
#include "events/path/path_of_success.h"

#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "data/rules/streak_rules.h"
#include "data/user/user.h"
#include "engine/text/text.h"
#include "events/star/star_popups.h"
#include "platform/storage/prefs.h"
#include "services/attribution/adjust_manager.h"
#include "support/ui_test.h"
#include "ui/sorters/vertical_sorters.h"
#include "ui/widgets/ui_bar.h"

namespace kio {
namespace {

/// A player at level 40, above the ladder's first levels, whose campaign is not known yet.
class PathOfSuccessTest : public UiTest {
protected:
    PathOfSuccessTest() {
        User::cur().SetLevel(40);
        User::cur().pathOfSuccessProgress = {};
        // The ladder opens after this level, so 21 is the first open one and the player's 40 is
        // well past it.
        Rules::pathOfSuccessRules->showAfterLevel = 20;
    }

    // The constructor changed the shared rules in place; without this the changed level would leak
    // into later tests.
    ~PathOfSuccessTest() override { *Rules::pathOfSuccessRules = shipped_; }

    // A reference into the live user, so writing through it changes what the next popup shows.
    static UserPathOfSuccessProgress& progress() { return User::cur().pathOfSuccessProgress; }

    // Stores the campaign first and announces it last: listeners react to the announcement and
    // would otherwise find the old values.
    static void LearnCampaign() {
        Prefs::SetString(AdjustManager::kNetworkKey, "Organic");
        Prefs::SetString(AdjustManager::kCampaignKey, "");
        Prefs::SetString(AdjustManager::kChannelKey, "Organic");
        AdjustManager::OnCampaignInfoChanged();
    }

    static Ref<PathOfSuccessPopup> OpenPopup() {
        const auto popup = Instantiate(BuildPathOfSuccessPopup, SceneRoot());
        popup->OpenAsync();
        Settle();
        return popup;
    }

    // Every step is followed by a space, the last one too, hence expected texts such as "1 2 3 "
    // with a space at the end.
    static std::string Steps(const PathOfSuccessPopup& popup) {
        std::string steps;
        for (const Ref<Text>& text : popup.levelTexts) steps += text->text() + " ";
        return steps;
    }

private:
    // Member initializers run before the constructor's body, so this copy holds the rules as they
    // were before showAfterLevel is set.
    const Rules::PathOfSuccessRules shipped_ = *Rules::pathOfSuccessRules;
};

// Steps come in threes, and a full three starts the next: a streak of 5 is still in 4 5 6, a
// streak of 6 moves on to 7 8 9. One win into a three lights only the first fill, two wins only
// the second, and two wins also bring the reminder.
TEST_F(PathOfSuccessTest, ThePopupShowsTheThreeStepsAheadAndWarnsOneWinBeforeTheChest) {
    struct Case {
        int streak;
        std::string steps;
        bool fill1;
        bool fill2;
        std::string info;
    };
    const std::vector<Case> cases{
        {0, "1 2 3 ", false, false, "path_of_success_info_normal"},
        {4, "4 5 6 ", true, false, "path_of_success_info_normal"},
        {5, "4 5 6 ", false, true, "path_of_success_info_win_reminder"},
        {6, "7 8 9 ", false, false, "path_of_success_info_normal"},
    };
    // The best streak is kept apart from the current one, so all the cases show 14.
    progress().maxStreak = 14;
    for (const Case& c : cases) {
        progress().value = c.streak;
        const auto popup = OpenPopup();
        EXPECT_EQ(popup->shownSkin(), PathOfSuccessPopup::Unlocked);
        EXPECT_EQ(std::tuple(Steps(*popup), popup->barFill1->activeSelf(), popup->barFill2->activeSelf()),
                  std::tuple(c.steps, c.fill1, c.fill2))
            << c.streak;
        EXPECT_EQ(popup->infoText->text(), Strings::Get(c.info)) << c.streak;
        EXPECT_EQ(popup->maxStreakText->text(), Strings::Format("path_of_success_max_streak", 14));
        EXPECT_FALSE(popup->starEventIcon->activeSelf()) << "no campaign, no star event";
        // Gone before the next streak is set, so each case looks at a popup built from its own
        // value.
        popup->object().DestroyNow();
    }
}

// Level 20 is still locked, because the rule says after 20; the text names 21, the first level
// that opens it. The button hides itself at the same level.
TEST_F(PathOfSuccessTest, BelowItsLevelTheLadderNamesTheLevelItOpensAtAndHasNoButton) {
    User::cur().SetLevel(20);
    const auto popup = OpenPopup();
    EXPECT_EQ(popup->shownSkin(), PathOfSuccessPopup::Locked);
    EXPECT_EQ(popup->infoText->text(), Strings::Format("path_of_success_locked", 21));
    popup->object().DestroyNow();

    const auto column = SceneRoot().AddChild("Column", Fill()).Add<VerticalSorter>();
    const auto button = BuildPathOfSuccessButton(*column);
    StepFrame();
    EXPECT_FALSE(button->object().activeSelf());
}

TEST_F(PathOfSuccessTest, TheLadderOpensByItselfOnceAPlayer) {
    const auto manager = Instantiate(BuildPathOfSuccessManager, SceneRoot());
    const Task<> first = manager->Open();
    // No step is taken between Open() and this look, so the popup has to be there as soon as
    // Open() returns.
    const auto popup = Shown<PathOfSuccessPopup>();
    ASSERT_TRUE(popup);
    EXPECT_TRUE(progress().buttonFxShown);
    popup->popup->Close();
    Settle();
    EXPECT_TRUE(first.done());

    // The flag set by the first opening lasts in the user's progress, so this call finishes at
    // once without a popup.
    EXPECT_TRUE(manager->Open().done());
    EXPECT_FALSE(Shown<PathOfSuccessPopup>());
}

TEST_F(PathOfSuccessTest, TheStarPopupFollowsTheCampaignAndTheLadder) {
    const auto popup = Instantiate(BuildHomeStarEventPopup, SceneRoot());
    popup->Open();
    Settle();
    EXPECT_EQ(popup->shownSkin(), Home_StarEventPopup::NoCampaign);
    EXPECT_EQ(popup->infoText->text(), Strings::Get("star_event_no_internet"));

    // Set before the campaign is learned, since that is the moment the open popup redraws itself
    // with these numbers.
    User::cur().starEventData = {.totalStarsCollected = 11, .starsCollected = 1, .claimedRewards = 0};
    LearnCampaign();
    EXPECT_EQ(popup->shownSkin(), Home_StarEventPopup::Running);
    EXPECT_EQ(popup->totalAmountText->text(), "11");
    // No reward is claimed yet, so the bar runs to the first reward's target and stands at the 1
    // star collected.
    const Rules::StarEventRules::Reward first = Rules::starEventRules->RewardAfter(0);
    EXPECT_EQ(std::tuple(popup->bar->cur(), popup->bar->max()), std::tuple(1, first.target));

    User::cur().SetLevel(20);
    // Draws the popup again for the new level, which locks it even though the campaign is known.
    popup->Init();
    EXPECT_EQ(popup->shownSkin(), Home_StarEventPopup::Locked);
    EXPECT_EQ(popup->infoText->text(), Strings::Format("star_event_locked_info", 21));
}

TEST_F(PathOfSuccessTest, IconsGoRoundWithTheirObjectAndKeepTheirOwnAngle) {
    // The ring is not under the wheel; the wheel's own angle counts as the world sees it.
    Object& base = SceneRoot().AddChild("Base");
    base.SetLocalRotation(10);
    Object& wheel = base.AddChild("Wheel");
    Object& ring = SceneRoot().AddChild("Ring");
    Object& coin = ring.AddChild("Coin", At(100, 0));
    Object& tilted = ring.AddChild("Tilted");
    tilted.SetLocalRotation(30);
    // Hidden while the wheel takes its icons, so it is not among those held upright.
    Object& later = ring.AddChild("Later");
    later.SetActive(false);
    // The wheel is off while the component is added, so its followers are already set when it
    // becomes active and takes the icons.
    wheel.SetActive(false);
    wheel.Add<FortunePathIconFollowMe>()->followers = {ring};
    wheel.SetActive(true);
    later.SetActive(true);

    // With the base's 10 degrees the ring stands at 90 and then 200. The coin, 100 to the right at
    // rest, goes to (0, 100) and then to about (-94, -34). The second turn replaces the first, so
    // nothing may add up between frames.
    for (const float turn : {80.f, 190.f}) {
        SCOPED_TRACE(turn);
        wheel.SetLocalRotation(turn);
        StepFrame();
        EXPECT_NEAR(ring.angles().z, 10 + turn, 1e-3);
        EXPECT_NEAR(coin.angles().z, 0, 1e-3);
        EXPECT_NEAR(tilted.angles().z, 30, 1e-3);
        const float radians = (10 + turn) * kPi / 180;
        const Vec2 expected = Vec2{std::cos(radians), std::sin(radians)} * 100.f;
        EXPECT_LT((coin.position().xy() - ring.position().xy() - expected).Length(), 1e-2) << "it goes round";
        EXPECT_NEAR(later.angles().z, 10 + turn, 1e-3) << "shown after the icons were taken: it turns with the ring";
    }
}

}  // namespace
}  // namespace kio
