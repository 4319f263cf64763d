/*
 * Gives rows, columns, grids, tilers and fitters a few items of known size, sorts them, and
 * compares positions and scales with hand-worked numbers. Most tests change settings on one sorter
 * and sort it again, so they also show that a new sort does not build on the last one's result.
 * Positions are local to the sorter: shrinking the sorter leaves them as they are, and its scale
 * is checked separately.
 */
#include "core/utils/rects.h"
#include "engine/canvas/screen.h"
#include "platform/random/random.h"
#include "support/widget_test.h"
#include "ui/layout/fitters.h"
#include "ui/layout/prefab_tiler.h"
#include "ui/sorters/grid_sorters.h"
#include "ui/sorters/horizontal_sorters.h"
#include "ui/sorters/vertical_sorters.h"

namespace kio {
namespace {

class LayoutTest : public WidgetTest {
protected:
    /// 500 square, with that many items of 100.
    template <class T>
    Ref<T> WithItems(int count) {
        const Ref<T> sorter = Make<T>({500, 500});
        for (int i = 0; i < count; ++i) sorter->object().AddChild("Item", Centered().Sized(100));
        return sorter;
    }

    static std::vector<float> Places(const Component& parent, float Vec3::* axis) {
        std::vector<float> places;
        // Lists the children in order, including inactive and ignored ones, which show up with
        // whatever position they had before.
        for (const Object* item : parent.object().childList()) places.push_back(item->localPosition().*axis);
        return places;
    }

    static std::vector<float> Sorted(const Ref<Sorter>& sorter, float Vec3::* axis) {
        // The places are read straight after this call, with no frame stepped in between.
        sorter->Sort(false);
        return Places(*sorter, axis);
    }
};

TEST_F(LayoutTest, ARowRunsOneWayWithOwnWidthsAndTheOtherWithFixedOnes) {
    const auto row = WithItems<HorizontalSorter>(4);
    // Neither this item nor the inactive one takes part, so both stay at 0 while the other two are
    // placed.
    row->object().child(2).tag = kIgnoreLayoutTag;
    row->object().child(3).SetActive(false);
    row->spacing = 10;
    EXPECT_THAT(Sorted(row, &Vec3::x), AreNear({-160, -50, 0, 0}));
    EXPECT_EQ(row->width(), 220);

    row->autoItemWidth = false;
    row->fitContentIn = true;
    row->object().SetSize({105, 100});
    EXPECT_THAT(Sorted(row, &Vec3::x), AreNear({160, 50, 0, 0}));
    // Two items and one gap take 210, and 105 is half of that.
    EXPECT_EQ(row->object().localScale().x, 0.5f);
}

TEST_F(LayoutTest, TheSecondRowAlignsJustifiesAndFitsOnlyWhereThatHelps) {
    const auto row = WithItems<HorizontalSorter2>(3);
    row->paddingStart = 20;
    row->inverse = true;
    EXPECT_THAT(Sorted(row, &Vec3::x), AreNear({20, -80, -180}));
    row->paddingStart = 0;
    row->inverse = false;
    row->justifyContent = true;
    // The 200 units left over from 500 make four equal gaps of 50, at both ends and between the
    // items, so the first centre is at -250 + 50 + 50 = -150.
    EXPECT_THAT(Sorted(row, &Vec3::x), AreNear({-150, 0, 150}));

    row->justifyContent = false;
    row->object().SetSize({250, 100});
    EXPECT_THAT(Sorted(row, &Vec3::x), AreNear({-100, 0, 100}));
    // Items shrink but their centres stay 100 apart: 200 between the outer centres plus 100 * 0.5
    // makes 250.
    EXPECT_FLOAT_EQ(row->object().child(0).localScale().y, 0.5f);
    // The outer centres are now 600 apart, more than the width of 250, so no item scale could make
    // the row fit and it stays at 0.5.
    row->spacing = 200;
    row->Sort(false);
    EXPECT_FLOAT_EQ(row->object().child(0).localScale().y, 0.5f);
}

TEST_F(LayoutTest, OneColumnHangsFromTheTopAndTheOtherRisesFromTheBottom) {
    const auto hanging = WithItems<VerticalSorter>(2);
    hanging->spacing = 10;
    hanging->paddingTop = 30;
    hanging->sortingPivot = VerticalSorter::SortingPivot::Middle;
    // The items and their gap, 210 in all, are centred on the column's top edge at 250, so the
    // first centre is at 250 + 105 - 50 = 305.
    EXPECT_THAT(Sorted(hanging, &Vec3::y), AreNear({305, 195}));
    hanging->autoSizeRectTransform = true;
    // The column now takes the height of its content, 30 + 210 = 240. From the top at 120, less
    // the padding and half an item, the first centre is at 40.
    EXPECT_THAT(Sorted(hanging, &Vec3::y), AreNear({40, -70}));
    EXPECT_EQ(hanging->object().size().y, 240);
    hanging->autoItemHeight = false;
    EXPECT_THAT(Sorted(hanging, &Vec3::y), AreNear({55, -55}));

    const auto rising = WithItems<VerticalSorter2>(2);
    // The first item is the lower one here, the reverse of the hanging column.
    EXPECT_THAT(Sorted(rising, &Vec3::y), AreNear({-50, 50}));
    rising->sortingPivot = VerticalSorter2::SortingPivot::Top;
    rising->minHeight = 400;
    EXPECT_THAT(Sorted(rising, &Vec3::y), AreNear({-100, 0}));
}

TEST_F(LayoutTest, AColumnShrinksToEndAboveWhatLiesBelowItAndGrowsBackWhenItemsGo) {
    const auto column = WithItems<VerticalSorter>(5);
    Object& floor = column->object().parent()->AddChild("Floor", At(0, -300).Sized(100, 200));
    column->fitAbove = floor;
    column->fitMargin = 50;
    // Five items of 100 hang from the column's pivot, whose floor's top lies 200 below it, less the margin.
    for (const auto& [shown, scale] : {std::pair{5, 0.3f}, {3, 0.5f}, {1, 1.f}, {5, 0.3f}}) {
        // The room is 200 - 50 = 150, so five items give 150 / 500 = 0.3 and three give 0.5. One
        // item fits and is not enlarged. The repeated five shows that the scale can go down again
        // after it has returned to 1.
        for (int i = 0; i < 5; ++i) column->object().child(i).SetActive(i < shown);
        column->Sort(false);
        EXPECT_FLOAT_EQ(column->object().localScale().y, scale) << shown;
        EXPECT_FLOAT_EQ(column->object().localScale().x, scale) << shown;
    }
}

TEST_F(LayoutTest, AColumnThatWouldPassWhatLiesBelowGoesOnInASecondOneAndShrinksOnlyWhenThatOverflowsToo) {
    const auto column = WithItems<VerticalSorter>(5);
    column->fitAbove = column->object().parent()->AddChild("Floor", At(0, -300).Sized(100, 200));
    column->fitMargin = 50;
    // Lets the items go on in a second column, 120 to the right. Five split into three and two,
    // and three still need 300 of the 150 available, hence the scale of 0.5.
    column->wrapStep = 120;
    // 150 below the pivot hold one item of 100; with five, each column takes half, the first one more.
    struct Case {
        int shown;
        std::vector<float> across;
        float scale;
    };
    for (const Case& c : {Case{1, {0}, 1}, Case{2, {0, 120}, 1}, Case{5, {0, 0, 0, 120, 120}, 0.5f}}) {
        for (int i = 0; i < 5; ++i) column->object().child(i).SetActive(i < c.shown);
        column->Sort(false);
        std::vector<float> across;
        // Hidden items are left out, as they may keep places from an earlier case.
        for (int i = 0; i < c.shown; ++i) across.push_back(column->object().child(i).localPosition().x);
        EXPECT_THAT(across, AreNear(c.across)) << c.shown;
        EXPECT_FLOAT_EQ(column->object().localScale().y, c.scale) << c.shown;
    }
    // The second column starts at the top again.
    EXPECT_FLOAT_EQ(column->object().child(3).localPosition().y, column->object().child(0).localPosition().y);
}

TEST_F(LayoutTest, TwoColumnsShrinkToKeepToTheirShareOfTheWidthAndSpreadOverTheirHeight) {
    const auto column = WithItems<VerticalSorter>(4);
    Object& page = *column->object().parent();
    column->object().SetLocalPosition({page.rect().x + 100, 0, 0});
    column->fitAbove = page.AddChild("Floor", At(0, -300).Sized(100, 200));
    column->fitMargin = 50;
    column->wrapStep = 150;
    // Four items of 100 in 150 below the pivot; the second column reaches 150 + 50 past the pivot, 100 from the edge.
    struct Case {
        float reachesTo;
        float scale;
        float step;
    };
    for (const Case& c : {Case{0, 0.75f, 100}, Case{200, 0.5f, 200}}) {
        // The reach is a share of the page's width. With 0 the width sets no limit, and two items
        // of 100 in 150 give 0.75. With 200 there are 100 units to the right of the pivot for
        // columns that need 200, which gives 0.5.
        column->wrapReach = c.reachesTo / page.rect().width;
        column->Sort(false);
        EXPECT_NEAR(column->object().localScale().x, c.scale, 1e-4f) << c.reachesTo;
        EXPECT_THAT(Places(*column, &Vec3::x), AreNear({0, 0, 150, 150})) << c.reachesTo;
        const std::vector<float> heights = Places(*column, &Vec3::y);
        // At a scale of 0.5 the 150 of room holds 300 local units. Two items spread over it have
        // their centres 300 - 100 = 200 apart.
        EXPECT_NEAR(heights[0] - heights[1], c.step, 0.01f) << c.reachesTo;
        EXPECT_NEAR(heights[3], heights[1], 0.01f) << c.reachesTo;
    }
}

TEST_F(LayoutTest, AGridCountsItsColumnsAndCentresItsLastRow) {
    const auto grid = WithItems<GridSorter>(5);
    grid->cellSize = {100, 100};
    grid->spacing = {10, 10};
    grid->constraint = GridSorter::Constraint::Smart;
    // Five items make rows of three and two, and the short row is centred at -55 and 55.
    EXPECT_THAT(Sorted(grid, &Vec3::x), AreNear({-110, 0, 110, -55, 55}));
    grid->startCorner = GridSorter::Corner::LowerRight;
    grid->constraint = GridSorter::Constraint::FixedRowCount;
    // Filling from the lower right, the short row starts at the right edge and is not centred.
    EXPECT_THAT(Sorted(grid, &Vec3::x), AreNear({110, 0, -110, 110, 0}));
    EXPECT_THAT(Sorted(grid, &Vec3::y), AreNear({-55, -55, -55, 55, 55}));

    grid->constraint = GridSorter::Constraint::MaxWidth;
    // Five cells and four gaps take exactly 540, so they just fit. In 500 there is room for four,
    // and a width below one cell still gives one column.
    for (const auto& [width, columns] : {std::pair{540.f, 5}, {500.f, 4}, {20.f, 1}}) {
        grid->maxWidth = width;
        grid->Sort(false);
        EXPECT_EQ(grid->columnCount(), columns);
    }
}

TEST_F(LayoutTest, TheSecondGridCentresItemsInCellsAndHasNoSpareColumn) {
    const auto grid = WithItems<GridSorter2>(2);
    grid->cellSize = {200, 200};
    grid->constraintCount = 3;
    EXPECT_THAT(Sorted(grid, &Vec3::x), AreNear({-100, 100}));
    // Three columns are allowed but there are two items, so the grid is two cells wide and not
    // three.
    EXPECT_THAT(grid->object().size(), IsAt(400, 200));

    grid->constraintCount = 0;
    grid->autoSizeRectTransform = false;
    grid->padding.top = 10;
    // A count of 0 acts as one column. The size stays at 400 x 200, so the first centre is at 100
    // - 10 - 100 = -10 and the next is one cell lower.
    EXPECT_THAT(Sorted(grid, &Vec3::y), AreNear({-10, -210}));
}

TEST_F(LayoutTest, ATilerReachesBothEndsAndLeavesTheSharedChanceAlone) {
    const auto tiler = Make<PrefabTiler>({230, 10});
    // Two entries give the tiler something to choose between, so a draw from the shared random
    // source would be noticed.
    tiler->prefabPool.assign(2, [](Object& strip) { return Ref(&strip.AddChild("Tile")); });
    // A copy, which would fall out of step with the shared generator if the tiler drew from that.
    RandomGenerator untouched = Random::Shared();
    StepFrame();
    // Six tiles make five steps of 46 across 230, with the outer tiles centred on the two ends.
    EXPECT_THAT(Places(*tiler, &Vec3::x), AreNear({-115, -69, -23, 23, 69, 115}));
    EXPECT_EQ(Random::Shared().NextBits(), untouched.NextBits());

    // No number of tiles can fill a width in steps of 0, so the tiler must end up empty and drop
    // those it had.
    tiler->distance = 0;
    tiler->Set();
    StepFrame();
    EXPECT_EQ(tiler->object().childCount(), 0);
}

TEST_F(LayoutTest, FittersFollowTheCanvas) {
    // Has to come before the fitters are made, as they measure the canvas, now 1080 units wide.
    // The 2160 wide one therefore halves.
    Screen::SetWindowSize(540, 1080);
    EXPECT_NEAR(Make<RectTransformScaleFitterVertical>()->object().localScale().x, 1.1f, 0.001f);
    EXPECT_THAT(Make<RectTransformSizeLimiter>()->object().size(), IsAt(1080, 1500));
    const auto wide = Make<RectTransformScaleFitterHorizontal>({2160, 100});
    wide->Scale();
    EXPECT_NEAR(wide->object().localScale().x, 0.5f, 0.001f);
}

}  // namespace
}  // namespace kio
