/*
 * Checks the calendar of daily levels: which day is selected, what playing it costs, how far the
 * months reach, and how wins turn into flowers. Wins are written straight into the user, and the
 * panel takes them up when it is built or when its month changes, which is why tests call Open
 * again or go a month away and back. The last tests build the collection of past months instead,
 * from damaged and from full records.
 */
#include <stdexcept>

#include "core/designer/sprite_tables.h"
#include "data/levels/level_selection.h"
#include "engine/canvas/image.h"
#include "engine/object/scene.h"
#include "engine/text/text.h"
#include "home/calendar/daily_collection.h"
#include "home/calendar/daily_panel.h"
#include "home/home_test.h"
#include "services/ads/ad_manager.h"
#include "support/stand_ins.h"
#include "ui/buttons/juicy_button.h"
#include "ui/images/sliced_filled_image.h"
#include "ui/kit/kit.h"
#include "ui/offers/more_lives_popup.h"
#include "ui/scroll/tab_slider.h"
#include "ui/widgets/ui_skin.h"

namespace kio {
namespace {

using State = Home_DailyPanel_DayButton::State;

/// On the device's clock it is Wednesday 11 March 2026.
class CalendarTest : public HomeTest {
protected:
    CalendarTest() {
        user().SetLevel(30);
        // An empty scene stands in for the board, so that starting a level has somewhere to go.
        Scenes::Define(2, {"Gameplay", [](Object&) {}});
    }

    /// On a screen of its own, afresh.
    void Open() {
        // The old screen goes at once and not at the end of the frame, so it can't be found beside
        // the new one.
        if (screen) screen->DestroyNow();
        panel = Instantiate(
            [this](Object& root) {
                // Keeps the canvas as well as returning the panel on it, since the next Open has
                // to destroy both.
                screen = kit::ScreenCanvas(root, "Screen");
                return BuildDailyPanel(*screen);
            },
            SceneRoot());
        StepFrame();
    }

    static void Win(int year, int month, std::initializer_list<int> days) {
        for (const int day : days) user().AddCompletedDailyLevelToMonth(year, month, day);
    }

    /// The days shown, each with its state; 0 for a hidden cell.
    std::vector<int> Days() const {
        std::vector<int> days;
        for (const auto& cell : panel->dayButtons) days.push_back(cell->object().activeSelf() ? cell->day() : 0);
        return days;
    }

    Home_DailyPanel_DayButton& Cell(int day) const {
        for (const auto& cell : panel->dayButtons) {
            if (cell->object().activeSelf() && cell->day() == day) return *cell;
        }
        // The function returns a reference and so has nothing to hand back for a day that isn't
        // shown.
        throw std::logic_error("no such day");
    }

    /// By the look it wears.
    State StateOf(int day) const {
        // The place of the sprite among the skins is taken as the state, so the skins must be in
        // the order of the enum. A sprite that isn't among them gives a number past the last skin.
        const UISkin::ImageSkin& faces = Cell(day).skin->images[0];
        return static_cast<State>(std::ranges::find(faces.skins, faces.image->sprite()) - faces.skins.begin());
    }

    Ref<Object> screen;
    Ref<Home_DailyPanel> panel;
};

TEST_F(CalendarTest, TodayIsPlayedAtOnceAndAnEarlierDayAfterAnAd) {
    Open();
    EXPECT_EQ(panel->selectedDay(), 11);
    EXPECT_EQ(panel->buttonText->text(), "Play March 11");
    EXPECT_FALSE(panel->button->object().Find("AdIcon")->activeSelf());
    // The current month is the last one, so there is no way further right.
    EXPECT_FALSE(panel->rightArrow->object().activeSelf());
    EXPECT_EQ(StateOf(12), State::Future);

    Win(2026, 3, {11, 10});
    Open();
    // With 11 and 10 won, the latest open day is 9. It lies before today, so playing it takes an
    // ad.
    EXPECT_EQ(panel->selectedDay(), 9);
    EXPECT_TRUE(panel->button->object().Find("AdIcon")->activeSelf());
    EXPECT_EQ(StateOf(10), State::Completed);
    EXPECT_FALSE(Cell(10).button->interactable());
    EXPECT_EQ(StateOf(9), State::Selected);

    // Choosing another day moves the selection.
    Tap(Cell(8).button);
    EXPECT_EQ(std::tuple(panel->selectedDay(), StateOf(8), StateOf(9)), std::tuple(8, State::Selected, State::None));
    EXPECT_EQ(panel->buttonText->text(), "Play March 8");

    // The ad manager gets a moment to start up before the button asks it for an ad.
    Services::adManager->Init();
    StepFor(1.5);
    // The task is held while frames go by, because the ad and the change of scene need them to get
    // on.
    const Task<> played = panel->OnPlayClicked();
    StepFor(1);
    Finish(played);
    EXPECT_THAT(ServiceCalls("mediation", "Show"), testing::SizeIs(1));
    EXPECT_EQ(LevelSelection::gameMode, GameMode::Daily);
    EXPECT_EQ(std::tuple(LevelSelection::dailyYear, LevelSelection::dailyMonth, LevelSelection::dailyDay),
              std::tuple(2026, 3, 8));
    EXPECT_EQ(SceneTransitionManager::curScene, Scene::Gameplay);
}

TEST_F(CalendarTest, WithoutALifeNoAdIsShownAndNoLevelStarts) {
    user().SetLifes(0);
    // With today won, the selection falls on an earlier day that would need an ad. No ad may be
    // shown, so the lives have to be checked first.
    Win(2026, 3, {11});
    Open();
    Finish(panel->OnPlayClicked());
    StepFrame();
    EXPECT_TRUE(Shown<MoreLivesPopup>());
    EXPECT_THAT(ServiceCalls("mediation", "Show"), testing::IsEmpty());
    EXPECT_EQ(SceneTransitionManager::curScene, Scene::Home);
}

TEST_F(CalendarTest, TheArrowsKeepToTheMonthsThatHaveLevelsAndAMonthDoneHidesTheButton) {
    Open();
    // From March 2026 back to August 2022 is 3 years and 7 months, 43 steps, which is just where
    // the left arrow must disappear.
    for (int step = 0; step < 43; ++step) panel->LeftArrowClicked();
    // August 2022, which began on a Monday.
    EXPECT_EQ(std::tuple(panel->year(), panel->month()), std::tuple(2022, 8));
    EXPECT_FALSE(panel->leftArrow->object().activeSelf());
    EXPECT_EQ(panel->title->text(), "August 2022");
    const std::vector<int> august = Days();
    // Weeks start on Sunday, so a month that begins on a Monday has one empty cell in front.
    EXPECT_THAT(std::vector(august.begin(), august.begin() + 3), testing::ElementsAre(0, 1, 2));
    // In a past month the selection starts from its last day that isn't won.
    EXPECT_EQ(panel->selectedDay(), 31);

    // October 2022 began on a Saturday.
    panel->RightArrowClicked();
    panel->RightArrowClicked();
    const std::vector<int> days = Days();
    // Six empty cells come before the 1st, so day d sits at index 5 + d: the 31st at 36, with the
    // next cell hidden.
    EXPECT_EQ(std::count(days.begin(), days.begin() + 7, 0), 6);
    EXPECT_EQ(days[6 + 30], 31);
    EXPECT_EQ(days[6 + 31], 0);

    std::initializer_list<int> all = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16,
                                      17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31};
    Win(2022, 10, all);
    // Going away and back draws the month again, now with the wins. Day 0 means that nothing is
    // left to select.
    panel->LeftArrowClicked();
    panel->RightArrowClicked();
    EXPECT_EQ(panel->selectedDay(), 0);
    EXPECT_FALSE(panel->button->object().activeSelf());
}

TEST_F(CalendarTest, TheBarRunsToTheMiddleFlowerAndThenToTheLast) {
    // Each half of the bar has its own scale. Nine of the first 10 wins fill 0.9 of the first
    // half, 0.45; 29 wins are 19 of the remaining 20, so 0.5 + 0.475 = 0.975.
    for (const auto& [won, fill] : {std::pair(0, 0.f), {9, 0.45f}, {10, 0.5f}, {29, 0.975f}, {30, 1.f}}) {
        EXPECT_FLOAT_EQ(FlowerBarFill(won, 10, 30), fill) << won;
    }

    const DailyFlowerDataSO::Flowers& flowers = DailyFlowerDataSO::Get().GetFlowersOfMonth(2026, 3);
    // Ten wins just reach the middle flower, while the last one waits for all 31 days of March.
    Win(2026, 3, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    Open();
    EXPECT_EQ(panel->flower2Renderer->sprite(), flowers.flower2.enabled);
    EXPECT_EQ(panel->flower3Renderer->sprite(), flowers.flower3.disabled);
    EXPECT_FLOAT_EQ(panel->barFill->fillAmount(), 0.5f);
    EXPECT_EQ(panel->midWinsTextField->text(), "10 wins");
    EXPECT_EQ(panel->lastWinsTextField->text(), "31 wins");
}

TEST_F(CalendarTest, ADamagedSaveCountsEachDayOfTheMonthOnceAndShowsOnlyRealMonths) {
    // In February the second 1 is a repeat, and 30 and 0 are no days of that month, which leaves
    // two. Month 13, the month without its leading zero, the junk key and the empty April must not
    // be shown, so only February and May remain.
    user().completedDailyLevelsOfMonths = {
        {"2025_02", {1, 1, 2, 30, 0}}, {"2025_13", {1}}, {"2025_3", {1}}, {"junk", {1}}, {"2025_04", {}},
        {"2025_05", {1, 2, 3}}};
    EXPECT_EQ(user().CountCompletedDailyLevelsOfMonth(2025, 2), 2);
    const auto collection = Instantiate(BuildDailyCollection, SceneRoot(), Ref<ITabSlider>());
    StepFrame();
    const auto items = collection->object().GetAllInChildren<DailyCollectionItem>();
    // Asserted rather than expected, since the lines below index into the list.
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0]->titleField->text(), "February 2025");
    EXPECT_EQ(items[0]->flowerRenderer->sprite(), DailyFlowerDataSO::Get().GetFlowersOfMonth(2025, 2).flower1);
    EXPECT_FALSE(collection->emptyText->activeSelf());

    user().completedDailyLevelsOfMonths = {{"2025_04", {}}, {"2025_13", {4}}};
    // Init runs on a collection that already shows items, so it has to clear the old ones before
    // it finds nothing to show.
    collection->Init();
    EXPECT_TRUE(collection->object().GetAllInChildren<DailyCollectionItem>().empty());
    EXPECT_TRUE(collection->emptyText->activeSelf());
}

TEST_F(CalendarTest, AFullMonthShowsItsLastFlowerWithEveryMark) {
    // June has 30 days, so this wins the whole month.
    for (int day = 1; day <= 30; ++day) user().AddCompletedDailyLevelToMonth(2025, 6, day);
    const auto collection = Instantiate(BuildDailyCollection, SceneRoot(), Ref<ITabSlider>());
    StepFrame();
    const auto item = collection->object().GetInChildren<DailyCollectionItem>();
    EXPECT_EQ(item->flowerRenderer->sprite(), DailyFlowerDataSO::Get().GetFlowersOfMonth(2025, 6).flower3.enabled);
    for (const auto& mark : item->stageRenderers) EXPECT_TRUE(mark->activeSelf());
}

}  // namespace
}  // namespace kio
