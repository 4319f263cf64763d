/*
 * Moves between the pages of the home scene by taps, drags and direct calls, and checks where
 * everything comes to rest. During a change several pages are active side by side; once it has
 * ended only the chosen one is, and the highlight, the icons and the tab widths have followed it.
 * The slider turns a finished drag into a tab change or a snap back, judging it by distance and
 * speed.
 */
#include "engine/canvas/screen.h"
#include "home/home_test.h"
#include "home/tabs/menu_tab_slider.h"
#include "home/tabs/tab_followers.h"
#include "ui/kit/kit.h"
#include "ui/kit/lists.h"
#include "ui/scroll/scroll_rect_simple.h"

namespace kio {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class HomeTabsTest : public HomeTest {
protected:
    TabController& tabs() const { return *home.tabController; }

    // Lists the pages in the order of the tab bar, so expectations can be written from left to
    // right.
    std::vector<Tab> ActivePages() const {
        std::vector<Tab> active;
        for (const auto& refs : tabs().Tabs()) {
            if (refs.panel->activeSelf()) active.push_back(refs.tab);
        }
        return active;
    }

    /// Leaves the finger down.
    static void Drag(float screenWidths, int frames) {
        // The path is centred on the screen: a drag of 0.6 runs from 0.2 to 0.8 of the width, and
        // a negative one runs the other way. Both ends stay on screen for any length up to 1.
        const Vec2 start{Screen::size().x * (0.5f - screenWidths / 2), Screen::size().y / 2};
        Press(start);
        for (int frame = 1; frame <= frames; ++frame) {
            // Each position is computed from the start, so the last frame lands exactly on the
            // target. More frames for the same distance make a slower drag.
            Input::Move(start + Vec2{Screen::size().x * screenWidths * frame / frames, 0});
            StepFrame();
        }
    }
    static void Swipe(float screenWidths, int frames) {
        Drag(screenWidths, frames);
        Release();
        Settle();
    }

    // The full set of conditions for a finished change. It must be called after settling, since
    // during the slide two pages are active and the highlight lies between tabs.
    void ExpectAtRestOn(Tab tab) const {
        const auto& chosen = tabs().DataOf(tab);
        EXPECT_EQ(tabs().curTab(), tab);
        EXPECT_THAT(ActivePages(), ElementsAre(tab));
        EXPECT_NEAR(chosen.panel->position().x, 0, 0.001);
        EXPECT_NEAR(tabs().whiteness->worldRect().center().x, chosen.bg->worldRect().center().x, 0.001);
        EXPECT_NEAR(tabs().whiteness->size().x, chosen.bg->size().x, 0.1);
        for (const auto& refs : tabs().Tabs()) {
            EXPECT_NEAR(refs.icon->position().x, refs.bg->position().x, 0.001);
            // Only the chosen tab's icon is raised; the others must have come back down.
            EXPECT_NEAR(refs.icon->anchoredPosition().y, refs.tab == tab ? tabs().iconHighY : tabs().iconLowY, 0.01);
        }
    }
};

TEST_F(HomeTabsTest, ATapWidensTheTabSlidesToItsPageAndDimsTheRoom) {
    Show(kOtherTabs);
    ExpectAtRestOn(Tab::home);
    const auto shade = SceneRoot().GetInChildren<TabBgDarkener>()->bg;

    Tap(tabs().DataOf(Tab::leaderboards).button);
    // Right after the tap the old page is still needed, as both slide together.
    EXPECT_THAT(ActivePages(), ElementsAre(Tab::home, Tab::leaderboards));
    Settle();
    ExpectAtRestOn(Tab::leaderboards);
    // On a width of 1080 the chosen tab takes 324 and each other one 189: 324 + 4 * 189 = 1080, so
    // the five tabs fill the bar.
    EXPECT_NEAR(tabs().curTabData().bg->size().x, 1080 * 0.3, 0.1);
    EXPECT_NEAR(tabs().DataOf(Tab::home).bg->size().x, 1080 * 0.175, 0.1);
    EXPECT_GT(shade->color().a, 0.5f);

    // A new window size changes all widths while a page other than home is open; the page and the
    // highlight must be placed again.
    Screen::SetWindowSize(720, 960);
    Settle();
    ExpectAtRestOn(Tab::leaderboards);

    Tap(tabs().DataOf(Tab::home).button);
    Settle();
    ExpectAtRestOn(Tab::home);
    EXPECT_EQ(shade->color().a, 0);
}

TEST_F(HomeTabsTest, ASwipeMovesOneTabWhenItIsLongOrFast) {
    Show(kOtherTabs);
    // A drag of 0.2 in 60 frames is neither long nor fast and snaps back. The same distance in 6
    // frames is fast, and 0.4 in 60 frames is long, so either one moves a tab. The last two rows
    // pull outwards from the first and last tab, where there is nothing to move to.
    const struct {
        Tab from;
        float screenWidths;
        int frames;
        Tab to;
    } cases[] = {
        {Tab::home, -0.2f, 60, Tab::home},
        {Tab::home, -0.4f, 60, Tab::events},
        {Tab::home, 0.4f, 60, Tab::team},
        {Tab::home, -0.2f, 6, Tab::events},
        {Tab::home, 0.2f, 6, Tab::team},
        {Tab::collection, 0.6f, 6, Tab::collection},
        {Tab::leaderboards, -0.6f, 6, Tab::leaderboards},
    };
    for (const auto& [from, screenWidths, frames, to] : cases) {
        SCOPED_TRACE(testing::Message() << screenWidths << " in " << frames);
        // Waits for the change to end, so that the swipe starts from a page at rest.
        Finish(tabs().ChangeTabAsync(from));
        Swipe(screenWidths, frames);
        ExpectAtRestOn(to);
    }
}

TEST_F(HomeTabsTest, ThePagesFollowTheFingerAndASnapBackIsAnnounced) {
    Show(kOtherTabs);
    std::vector<std::pair<Tab, Tab>> announced;
    const auto note = [&](Tab previous, Tab next) { announced.emplace_back(previous, next); };
    tabs().onTabChangedBegin.Add(kForever, note);
    tabs().onTabChangedEnd.Add(kForever, note);
    // Choosing the tab that is already open finishes at once and tells no listener.
    EXPECT_TRUE(tabs().ChangeTabAsync(Tab::home).done());
    EXPECT_THAT(announced, IsEmpty());

    Drag(0.2f, 60);
    // Both neighbours are active during the drag, as the finger may still turn back.
    EXPECT_THAT(ActivePages(), ElementsAre(Tab::team, Tab::home, Tab::events));
    // The page's centre starts at 0.5 of the width and follows the finger by 0.2.
    EXPECT_NEAR(PointOf(*home.page).x, Screen::size().x * 0.7, 1);
    Release();
    Settle();
    // One entry from the begin event and one from the end event, each with the same tab on both
    // sides.
    EXPECT_THAT(announced, ElementsAre(Pair(Tab::home, Tab::home), Pair(Tab::home, Tab::home)));
}

TEST_F(HomeTabsTest, ASwipeOfNoDurationCountsByItsDistanceAlone) {
    Show(kOtherTabs);
    for (const auto& [pixels, tab] : {std::pair{-20.f, Tab::home}, {-250.f, Tab::events}}) {
        // Both calls come without a frame between them, so no time passes from which a speed could
        // be taken. 20 pixels stay on the tab and 250 move on.
        home.tabSlider->OnBeginDrag({.position = {300, 400}});
        home.tabSlider->OnEndDrag({.position = {300 + pixels, 400}});
        EXPECT_EQ(tabs().curTab(), tab);
    }
}

TEST_F(HomeTabsTest, AnInterruptedSwitchOrSwipeStillComesToRest) {
    Show(kOtherTabs);
    const Task<> overtaken = tabs().ChangeTabAsync(Tab::collection);
    StepFor(0.1);
    // Checked in every frame: the change that was overtaken must not hide the page the second one
    // is heading for.
    for (const Task<> last = tabs().ChangeTabAsync(Tab::events); last.pending(); StepFrame()) {
        ASSERT_TRUE(tabs().DataOf(Tab::events).panel->activeSelf());
    }
    // The overtaken task still completes, so code that awaits it goes on.
    EXPECT_TRUE(overtaken.done());
    Settle();
    ExpectAtRestOn(Tab::events);

    Drag(0.5f, 10);
    // Switched off with the finger down, the slider has to bring the half-moved pages to rest by
    // itself.
    home.tabSlider->SetEnabled(false);
    Release();
    Settle();
    ExpectAtRestOn(Tab::events);
}

TEST_F(HomeTabsTest, AListOnAPageHandsOnItsSidewaysDrags) {
    {
        // The list is added and wired within the same build scope as the scene, which closes
        // before the first frame is stepped.
        const BuildScope scope;
        Build(kOtherTabs);
        const auto list = kit::ScrollView(*tabs().DataOf(Tab::events).panel, "List", Fill());
        // Lets the list pass on a drag that does not run along its own direction; the slider it
        // goes to is set on the next line.
        list->routeToParentWhenPossible = true;
        list->tabSlider = home.tabSlider;
    }
    StepFrame();
    Finish(tabs().ChangeTabAsync(Tab::events));
    Swipe(-0.6f, 20);
    ExpectAtRestOn(Tab::leaderboards);
}

TEST_F(HomeTabsTest, TabsWithoutAPageAreLeftOutAndHomeAloneHasNoBar) {
    Show({Tab::leaderboards});
    // Home is now the first tab, so a swipe towards the missing ones has no target. The opposite
    // swipe goes straight to the leaderboards.
    Swipe(0.6f, 10);
    ExpectAtRestOn(Tab::home);
    Swipe(-0.6f, 10);
    ExpectAtRestOn(Tab::leaderboards);

    Show();
    EXPECT_FALSE(home.bottomPanel->activeSelf());
    Drag(0.6f, 10);
    // With home alone the page does not follow the finger even while it is still down.
    EXPECT_EQ(home.page->position().x, 0);
}

TEST_F(HomeTabsTest, TheFirstLevelLeavesOnlyThePlayButton) {
    // The level is set before the scene is shown, because the layout depends on it.
    user().SetLevel(1);
    Show(kOtherTabs);
    Swipe(-0.6f, 10);
    EXPECT_EQ(tabs().curTab(), Tab::home);
    EXPECT_FALSE(home.bottomPanel->activeSelf());
    EXPECT_FALSE(home.decorationSlot->activeSelf());
    // With the decoration slot hidden, the play button stands in the middle of its row.
    EXPECT_EQ(home.buttonRow->Find("PlayButton")->position().x, 0);
}

TEST_F(HomeTabsTest, ATabsBadgeStandsOnItsIconClearOfItsLabelChosenOrNot) {
    Show(kOtherTabs);
    // Two choices show each of these tabs both raised and at rest, since the icon's height changes
    // with the choice.
    for (const Tab chosen : {Tab::home, Tab::team}) {
        Tap(tabs().DataOf(chosen).button);
        Settle();
        for (const auto& refs : tabs().Tabs()) {
            const Rect badge = refs.badgeSpot->worldRect();
            EXPECT_FALSE(badge.Overlaps(refs.textField->worldRect())) << static_cast<int>(refs.tab);
            EXPECT_TRUE(badge.Overlaps(refs.icon->worldRect())) << static_cast<int>(refs.tab);
            const Rect tab = refs.bg->worldRect();
            // The badge may reach over the edge of its tab, but its centre must stay within it, so
            // that it is clear which tab it belongs to.
            EXPECT_TRUE(badge.center().x > tab.x && badge.center().x < tab.xMax()) << static_cast<int>(refs.tab);
        }
    }
}

}  // namespace
}  // namespace kio
