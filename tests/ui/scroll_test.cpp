/*
 * Checks scroll views and what is built on them: dragging, springing back, pinned rows, jump
 * buttons, culling, and lists that create rows just for what is in view. The fixture offers a view
 * 300 high on a content of 2,000, so positions run from 0 to 1,700. Finger paths are in screen
 * pixels and scroll positions in canvas units, two to a pixel. Lists anchored at the bottom use
 * negative positions. The last test drives the whole game through text commands and reads
 * positions from the JSON they return.
 */
#include <fmt/core.h>

#include <algorithm>
#include <map>

#include "engine/text/text.h"
#include "support/game_test.h"
#include "support/widget_test.h"
#include "ui/kit/lists.h"
#include "ui/scroll/cullers.h"
#include "ui/scroll/scroll_companions.h"
#include "ui/scroll/scroll_optimizer.h"
#include "ui/scroll/tab_slider.h"
#include "ui/text_effects/text_auto_resize.h"

namespace kio {
namespace {

using testing::ElementsAre;

// Writes one letter per call, so a test can compare both the number and the order of the drag
// events it was handed.
struct Slider : Component, ITabSlider {
    void OnBeginDrag(const PointerEvent&) override { calls += 'B'; }
    void OnDrag(const PointerEvent&) override { calls += 'D'; }
    void OnEndDrag(const PointerEvent&) override { calls += 'E'; }
    std::string calls;
};

// Starts shown, so a culler has to switch it off actively for a row out of view.
struct Member : Component, IDisableWhenInvisibleCustomMember {
    Object& rt() const override { return object(); }
    void Enable() override { shown = true; }
    void Disable() override { shown = false; }
    void SetEnabled(bool enabled) override { shown = enabled; }
    bool IsEnabled() const override { return shown; }
    bool shown = true;
};

struct Number : ScrollOptimizedDataBase {
    int value = 0;
};

struct NumberRow : ScrollOptimizedContent<Number> {
    void Init(const Number& number) override {
        value = number.value;
        ++fills;
    }
    int value = -1;
    // Counts fills over all rows and is never reset. The test that expects exactly 5 therefore
    // relies on no row having been filled earlier in the same process.
    static inline int fills = 0;
};

Ref<NumberRow> BuildRow(Object& content) { return content.AddChild("Row", Centered().Sized(100)).Add<NumberRow>(); }

/// A view 300 high on a content of 2,000.
class ScrollTest : public WidgetTest {
protected:
    ScrollTest() { scroll->content->SetSizeDelta({0, 2000}); }

    /// From the middle of the screen through these points, in pixels from there. The finger stays down.
    void Drag(std::initializer_list<Vec2> path) {
        // Points are offsets from the press, not from one another: {0, 20}, {0, 40} moves 20
        // pixels twice. Each takes one frame, which is what gives the view its velocity.
        Press(PointOf(root));
        for (const Vec2 point : path) {
            Input::Move(PointOf(root) + point);
            StepFrame();
        }
    }

    static ScrollOptimizer<Number>::Records Numbers(int count) {
        ScrollOptimizer<Number>::Records numbers;
        for (int i = 0; i < count; ++i) {
            numbers.push_back(std::make_shared<Number>());
            numbers.back()->value = i;
            numbers.back()->height = 100;
        }
        return numbers;
    }

    /// From the top of the view down.
    static std::vector<int> ShownValues(const ScrollRectSimple& view) {
        auto rows = view.content->GetAllInChildren<NumberRow>();
        // Children are not in screen order once rows are reused, so they are sorted by height
        // first.
        std::sort(rows.begin(), rows.end(),
                  [](auto a, auto b) { return a->object().position().y > b->object().position().y; });
        std::vector<int> values;
        for (const auto& row : rows) values.push_back(row->value);
        return values;
    }

    Ref<ScrollRectSimple> scroll = kit::ScrollView(root, "View", Centered().Sized(800, 300));
};

TEST_F(ScrollTest, FollowsTheFingerCoastsAndStopsAtATouch) {
    Drag({{0, 20}, {0, 40}});
    // 40 pixels of finger are 80 units. The last frame moved 40 of them, so the first frame of
    // coasting adds 40 times the friction.
    EXPECT_FLOAT_EQ(scroll->y(), 80);
    Release();
    EXPECT_FLOAT_EQ(scroll->y(), 80 + 40 * scroll->friction);
    // The touch stops the view where it is: the position stays and the velocity drops to exactly
    // 0.
    Press(PointOf(root));
    EXPECT_FLOAT_EQ(scroll->y(), 80 + 40 * scroll->friction);
    EXPECT_EQ(scroll->velocity, 0);
}

TEST_F(ScrollTest, SpringsBackExactlyToEitherEndOfEitherAnchor) {
    const auto upward = kit::ScrollView(root, "Upward", Centered().Sized(800, 300), ScrollRectSimple::Anchor::Bottom);
    upward->content->SetSizeDelta({0, 2000});
    // Both start beyond an end, 0.2 of the range before the first and after the last. The
    // comparison is exact, so the spring must land on the end and not merely come close.
    for (const auto& [pos, end] : {std::pair{-0.2f, 0.f}, {1.2f, 1700.f}}) {
        scroll->SetPosNormalized(pos);
        upward->SetPosNormalized(pos);
        StepFor(2);
        EXPECT_EQ(scroll->GetTop(), end);
        EXPECT_EQ(upward->GetBottom(), -end);
    }
}

TEST_F(ScrollTest, AScrollingTextKeepsItsSizeHowEverLongAndTheViewReachesItsEnd) {
    const auto about = kit::ScrollingText(root, "About", TextStyle::Small, Centered().Sized(600, 200));
    std::string words;
    for (int i = 0; i < 80; ++i) words += "lotus lantern ";
    about->SetText(words);
    Text& text = *about->textField;
    const TextLayout& layout = text.layout();
    // The text must grow downward: neither a smaller font nor clipped lines may make it fit.
    EXPECT_EQ(layout.fontSize, Theme::Of(TextStyle::Small).format.fontSize);
    EXPECT_FALSE(layout.overflows);
    EXPECT_GT(layout.lines.size(), 12u);

    const auto view = about->object().parent()->Get<ScrollRectSimple>();
    view->SetPosNormalized(1);
    StepFor(2);
    EXPECT_GE(about->object().size().y, layout.size.y);
    EXPECT_FLOAT_EQ(view->GetTop(), about->object().size().y - 200);

    // A short one sits at the top and does not move.
    about->SetText("lotus");
    // Text shorter than the view has no range to scroll, so even the far end is position 0.
    view->SetPosNormalized(1);
    StepFor(2);
    EXPECT_EQ(view->GetTop(), 0);
}

TEST_F(ScrollTest, RoutesEachDragOnceAndScrollsItselfWithoutASlider) {
    const auto slider = Make<Slider>();
    // The thresholds must be set before the first drag is measured against them.
    ITabSlider::InitThresholds();
    scroll->routeToParentWhenPossible = true;
    scroll->tabSlider = slider;
    StepFrame();

    // Moving to 68 pixels is not yet enough to hand the drag over, while 69 is. From then on the
    // slider gets the whole drag: the 100 pixels upward arrive as its "D" and the view stays at 0.
    Drag({{20, 0}, {68, 0}});
    EXPECT_EQ(slider->calls, "");
    Release();
    Drag({{20, 0}, {69, 0}, {69, 100}});
    Release();
    EXPECT_EQ(slider->calls, "BDE");
    EXPECT_EQ(scroll->y(), 0);

    // The first two moves settle the direction, and the view follows from there: 50 - 40 = 10
    // pixels, or 20 units. The sideways 200 comes too late to reach the slider.
    Drag({{0, 20}, {0, 40}, {200, 50}});
    EXPECT_FLOAT_EQ(scroll->y(), 20);
    Release();
    EXPECT_EQ(slider->calls, "BDE");

    // With no slider to route to, a drag that began sideways still scrolls by its 30 vertical
    // pixels, 60 units.
    scroll->tabSlider = {};
    scroll->SetPos(0);
    Drag({{20, 0}, {100, 0}, {100, 30}});
    EXPECT_FLOAT_EQ(scroll->y(), 60);
}

TEST_F(ScrollTest, APinnedRowStaysInTheFrameAndReturnsToItsSlot) {
    Object& row = scroll->content->AddChild("Own", TopBand(100, 900));
    row.Add<ScrollMemberAlwaysOnTop>()->Init(*scroll->rt, {.top = 10, .bottom = 20});
    // The slot's centre is 950 below the top. At 0 the row would be below the view, so it rests 20
    // above the lower edge: -150 + 20 + 50 = -80. At 1700 it would be above, so it hangs 10 under
    // the upper edge: 150 - 10 - 50 = 90. At 800 the view's middle is 950 and the row sits in its
    // slot.
    for (const auto& [pos, centre] : {std::pair{0.f, -80.f}, {1700.f, 90.f}, {800.f, 0.f}}) {
        scroll->SetPos(pos);
        StepFrame();
        EXPECT_THAT(root.ToLocal(row.worldRect().center()), IsAt(0, centre));
    }
    scroll->SetPos(600);
    // The row is pinned at this moment, so centring must use its slot and not where it is drawn:
    // 950 - 150 = 800.
    scroll->CenterOnItem(row);
    EXPECT_NEAR(scroll->y(), 800, 0.01f);
}

TEST_F(ScrollTest, AListFromTheBottomCentresARowAndStaysInItsRange) {
    const auto upward = kit::ScrollView(root, "Upward", Centered().Sized(800, 300), ScrollRectSimple::Anchor::Bottom);
    upward->content->SetSizeDelta({0, 2000});
    Object& row = upward->content->AddChild("Row", BottomBand(100, 900));
    Object& last = upward->content->AddChild("Last", BottomBand(100, 1900));
    // Positions are negative here: the centre is 950 from the bottom, giving -(950 - 150) = -800.
    // The last row would need -1800 and is held at the end of the range.
    upward->CenterOnItem(row);
    EXPECT_NEAR(upward->y(), -800, 0.01f);
    EXPECT_THAT(root.ToLocal(row.worldRect().center()), IsAt(0, 0));
    upward->CenterOnItem(last);
    EXPECT_NEAR(upward->y(), -1700, 0.01f);
}

TEST_F(ScrollTest, JumpButtonsShowForAWhileAndSurviveAnInterruptedJump) {
    const auto buttons = kit::JumpButtons(scroll);
    // The top button comes first in the pair.
    const auto shown = [&] {
        return std::pair{buttons->topButton->object().activeSelf(), buttons->bottomButton->object().activeSelf()};
    };
    StepFrame();
    EXPECT_EQ(shown(), std::pair(false, false));
    scroll->SetPos(800);
    StepFrame();
    Tap(buttons->topButton);
    EXPECT_EQ(shown(), std::pair(false, true));
    // Comes right after the other tap, so the new jump has to replace the one under way and still
    // arrive at the very end.
    Tap(buttons->bottomButton);
    StepFor(1);
    EXPECT_EQ(scroll->y(), 1700);
    EXPECT_EQ(shown(), std::pair(true, false));
    StepFor(5);
    EXPECT_EQ(shown(), std::pair(false, false));
}

TEST_F(ScrollTest, CullersShowTheRowsInViewEvenAfterAJump) {
    const auto all = scroll->object().Add<DisableWhenInvisibleCustom>();
    const auto window = scroll->object().Add<DisableWhenInvisible2>();
    all->IDraggingObject = window->dragger = scroll;
    window->frame = scroll->rt;
    for (int i = 0; i < 20; ++i) {
        Object& row = scroll->content->AddChild("Row", TopBand(100, 100.f * i));
        // Every row gets two members, one for each culler, so neither can hide a mistake of the
        // other.
        all->content.emplace_back(row.Add<Member>());
        window->targets.emplace_back(row.Add<Member>());
    }
    StepFrame();
    // Steps by one row as well as long jumps, in both directions. Half a row of offset puts four
    // rows in view: for 15 the view covers 1550 to 1850, rows 15 to 18. No frame runs between
    // SetPos and the checks, so the cullers must react to the move itself.
    for (const int first : {0, 1, 15, 14, 3}) {
        scroll->SetPos(100.f * first + 50);
        for (int i = 0; i < 20; ++i) {
            EXPECT_EQ(all->content[i]->IsEnabled(), i >= first && i <= first + 3) << first << ", " << i;
            EXPECT_EQ(window->targets[i]->IsEnabled(), i >= first && i <= first + 3) << first << ", " << i;
        }
    }
}

TEST_F(ScrollTest, AListHasRowsOnlyForWhatIsInViewAndRefillsOnlyNewOnes) {
    const auto numbers = Numbers(100'000);
    // Set before Init. The hidden row gets no object but keeps its 100 units: at 250 the view
    // covers slots 2 to 5 and shows 2, 3 and 5.
    numbers[4]->isHidden = true;
    ScrollOptimizerInverse<Number> list;
    list.Init(numbers, scroll, BuildRow, {.spacing = 0});
    EXPECT_THAT(ShownValues(*scroll), ElementsAre(0, 1, 2));

    scroll->SetPos(250);
    EXPECT_THAT(ShownValues(*scroll), ElementsAre(2, 3, 5));
    // Three fills at the start and two for the rows that came into view, 3 and 5; row 2 stayed and
    // was not filled again.
    EXPECT_EQ(NumberRow::fills, 5);
    // Past the end on purpose, so the list has to keep up while the view springs back.
    scroll->SetTop(scroll->GetMaxPos() + 50);
    StepFor(1);
    EXPECT_THAT(ShownValues(*scroll), ElementsAre(99'997, 99'998, 99'999));
    EXPECT_THAT(list.active()[0].back()->object().position(), IsAt(0, -1));
    // Rows that leave are used again, so after the jump across the list there are still just three
    // objects.
    EXPECT_EQ(list.content().childCount(), 3);
}

TEST_F(ScrollTest, AnUpwardListIsEditedAndRebuiltWithItsOldRows) {
    const auto view = kit::ScrollView(root, "Upward", Centered().Sized(800, 300), ScrollRectSimple::Anchor::Bottom);
    const auto numbers = Numbers(5);
    const ScrollLayout layout{.spacing = 10, .contentPaddingBottom = 30, .contentPaddingTop = 5};
    ScrollOptimizer<Number> list;
    list.Init(numbers, view, BuildRow, layout);
    // 5 rows of 100, 4 gaps of 10 and paddings of 30 and 5 make 575. The first row's centre is 30
    // + 50 above the lower edge, at -150 + 80 = -70 units, or -0.7 in the world.
    EXPECT_EQ(list.content().size().y, 575);
    EXPECT_THAT(list.active()[0][0]->object().position(), IsAt(0, -0.7f));

    list.RemoveItem(*numbers[1]);
    // Removing a record that is no longer in the list does nothing, whereas the index 4, past the
    // four that remain, throws.
    list.RemoveItem(*numbers[1]);
    EXPECT_THAT(ShownValues(*view), ElementsAre(3, 2, 0));
    EXPECT_THROW(list.RemoveItem(4), CheckedError);

    // A second Init on the same view takes over the three existing rows and must not subscribe to
    // the dragging event again.
    list.Init(Numbers(1), view, BuildRow, layout);
    list.AddItem(numbers[4]);
    EXPECT_THAT(ShownValues(*view), ElementsAre(4, 0));
    EXPECT_EQ(list.content().childCount(), 3);
    EXPECT_EQ(view->OnDragging.size(), 1u);

    // The list still refers to these rows, so the next Init has to notice that they are gone and
    // build new ones.
    for (const Ref<Object>& row : list.content().children()) row->DestroyNow();
    list.Init(Numbers(2), view, BuildRow, layout);
    EXPECT_THAT(ShownValues(*view), ElementsAre(1, 0));

    // A single row builder was given, so index 1 has none and the record is refused.
    numbers[0]->prefabIndex = 1;
    EXPECT_THROW(list.AddItem(numbers[0]), CheckedError);
}

using WheelJourney = GameTest;

TEST_F(WheelJourney, TheWheelScrollsTheListUnderThePointerAsFarAsItsEnds) {
    Start();
    Do("open ShopFullList\nwait 1");
    // The rectangle holds left, top, width and height in screen terms, with y growing downward.
    const Json view = Do("tree ShopPanel/Scroll")["objects"][0]["rect"];
    const float x = view[0].AsFloat() + view[2].AsFloat() / 2;
    const float y = view[1].AsFloat() + view[3].AsFloat() / 2;
    const auto wheel = [&](float atY, float notches) { Do(fmt::format("wheel {} {} {}", x, atY, notches)); };
    // Where the titles in view of the packs are.
    const auto titles = [&] {
        std::map<std::string, float> tops;
        const Json tree = Do("tree ShopPanel/Scroll/Title");
        for (const Json& title : tree["objects"].items()) tops[title["text"].AsString()] = title["rect"][1].AsFloat();
        return tops;
    };
    const std::map<std::string, float> start = titles();
    ASSERT_GE(start.size(), 2u);
    // The lowest title is followed because it moves up and stays in view, where a higher one might
    // leave. The names refer into the start map, which therefore has to outlive them.
    const auto& [last, lastTop] =
        *std::max_element(start.begin(), start.end(), [](const auto& a, const auto& b) { return a.second < b.second; });

    wheel(y, -2);
    const std::map<std::string, float> down = titles();
    EXPECT_LT(down.at(last), lastTop - 40);
    // Not over the list: nothing moves.
    wheel(view[1].AsFloat() - 40, 5);
    EXPECT_EQ(titles(), down);

    // At once to either end, and not past it to spring back.
    wheel(y, 1000);
    // Far more notches than the list is long. The titles must already be at the end on the next
    // read, and a further second must not move them.
    EXPECT_EQ(titles(), start);
    wheel(y, -1000);
    const std::map<std::string, float> end = titles();
    Do("wait 1");
    EXPECT_EQ(titles(), end);
    EXPECT_NE(end, start);
}

}  // namespace
}  // namespace kio
