/*
 * Opens the preboosters popup for a given streak, level rule and scene, and checks the path of
 * success panel in it. Show() waits until the panel has slid in, so user data, rules and scene
 * have to be set before it. Tests that loop close the popup and let it go before the next round,
 * because both popup and panel are looked up by type.
 */
#include <string>
#include <tuple>
#include <vector>

#include "data/rules/streak_rules.h"
#include "engine/tween/tween.h"
#include "gameplay/flow/flow_test.h"
#include "gameplay/flow/preboosters/panels/path_of_success_panel.h"
#include "ui/images/sliced_filled_image.h"
#include "ui/popups/popup.h"
#include "ui/text_effects/text_colors.h"

namespace kio {
namespace {

class EventPanelsTest : public FlowTest {
protected:
    EventPanelsTest() { SceneTransitionManager::curScene = Scene::Home; }

    Ref<PreboostersPopup> Show() {
        Services::popupManager->ShowPreboostersPopup(false, false);
        Run(0.8);
        return Find<PreboostersPopup>();
    }
};

TEST_F(EventPanelsTest, PathOfSuccessShowsThePageOfTheStreak) {
    struct Case {
        int streak;
        std::string steps;
        std::string bars;
        bool reminder;
    };
    // Streaks 0 to 6 are on the page of steps 1 to 6, and 7 opens the page of 7 to 12, whose
    // labels joined together read 789101112. At 6 the page still has five full bars. The reminder
    // is expected at 2, 5 and 8, the plain text at 0, 6 and 7.
    const std::vector<Case> cases{
        {0, "123456", "000000", false}, {2, "123456", "110000", true},     {5, "123456", "111110", true},
        {6, "123456", "111110", false}, {7, "789101112", "100000", false}, {8, "789101112", "110000", true},
    };
    for (const Case& c : cases) {
        user.pathOfSuccessProgress.value = c.streak;
        const auto popup = Show();
        const auto panel = Find<PreboostersPopup_PathOfSuccess>();
        ASSERT_TRUE(panel) << c.streak;
        std::string steps;
        for (const Ref<Text>& text : panel->levelTexts) steps += text->text();
        std::string bars;
        // A bar counts as 1 when it is completely full, so a partly filled one reads as 0.
        for (const Ref<SlicedFilledImage>& bar : panel->barFills) bars += bar->fillAmount() == 1 ? '1' : '0';
        EXPECT_EQ(std::tuple(steps, bars, panel->infoTextColorFx->enabled()), std::tuple(c.steps, c.bars, c.reminder))
            << "streak " << c.streak;
        EXPECT_EQ(panel->infoTextField->text(),
                  Strings::Get(c.reminder ? "path_of_success_info_win_reminder" : "path_of_success_info_normal"));
        popup->popup->Close();
        Run(1);
    }
}

TEST_F(EventPanelsTest, PathOfSuccessSlidesInWithTheBestStreakAndOutAsThePopupCloses) {
    user.pathOfSuccessProgress.value = 3;
    user.pathOfSuccessProgress.maxStreak = 14;
    const auto popup = Show();
    const auto panel = Find<PreboostersPopup_PathOfSuccess>();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->maxStreakText->text(), Strings::Format("path_of_success_max_streak", 14));
    EXPECT_FLOAT_EQ(panel->rt->anchoredPosition().y, panel->showTD.value);
    EXPECT_FALSE(Tweens::IsTweening(panel->rt));
    // No frame is run after this, so the slide out has to begin within Close() itself.
    popup->popup->Close();
    EXPECT_TRUE(Tweens::IsTweening(panel->rt)) << "slides out as the popup closes";
}

TEST_F(EventPanelsTest, PathOfSuccessWaitsForItsLevelAndStaysOutOfLevels) {
    // The first case differs from the last by one level and the second by the scene alone, so each
    // shows that its own condition is enough to keep the panel away.
    for (const auto [showAfterLevel, scene, shown] :
         {std::tuple(21, Scene::Home, false), std::tuple(20, Scene::Gameplay, false),
          std::tuple(20, Scene::Home, true)}) {
        Rules::pathOfSuccessRules->showAfterLevel = showAfterLevel;
        SceneTransitionManager::curScene = scene;
        const auto popup = Show();
        EXPECT_EQ(static_cast<bool>(Find<PreboostersPopup_PathOfSuccess>()), shown) << showAfterLevel;
        popup->popup->Close();
        Run(1);
    }
}

}  // namespace
}  // namespace kio
