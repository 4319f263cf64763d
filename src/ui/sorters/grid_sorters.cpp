/*
 * Lays items out in a grid of equal cells. Both sorters count rows and columns first, derive the
 * grid's size from them, resize their own object if asked to, then turn indexes into cells, cells
 * into corners and corners into anchored positions. Corners are measured upwards from the grid's
 * bottom left. One sorter re-anchors its items, while the other works from the anchors they have.
 * The resize has to precede the offsets, which read the sorter's size delta.
 */
#include "ui/sorters/grid_sorters.h"

#include <algorithm>
#include <cmath>

#include "engine/object/object.h"

namespace kio {
namespace {

// Rounds up: 7 items at 3 per line give 9 / 3 = 3 lines, and no items give 0. `perLine` must not
// be 0.
int LinesFor(int itemCount, int perLine) { return (itemCount + perLine - 1) / perLine; }

Vec2 ToVec2(int x, int y) { return {static_cast<float>(x), static_cast<float>(y)}; }

}  // namespace

Vec2 GridSorterBase::GetMySize(int rows, int columns) const {
    // There is one gap fewer than cells: 3 columns of 100 with gaps of 10 measure 330 - 10 = 320
    // before padding.
    return (cellSize + spacing) * ToVec2(columns, rows) - spacing +
           Vec2{padding.left + padding.right, padding.top + padding.bottom};
}

Vec2 GridSorterBase::GetStartPos(Vec2 size) const {
    const Vec2 direction = GetPosChangeDirections();
    return {direction.x > 0 ? padding.left : size.x - padding.right - cellSize.x,
            direction.y > 0 ? padding.bottom : size.y - padding.top - cellSize.y};
}

Vec2 GridSorterBase::GetPosChangeDirections() const {
    const bool left = startCorner == Corner::UpperLeft || startCorner == Corner::LowerLeft;
    const bool lower = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;
    return ToVec2(left ? 1 : -1, lower ? 1 : -1);
}

GridSorterBase::Cell GridSorterBase::CellOf(int index, int rows, int columns) const {
    if (startAxis == Axis::Horizontal) return {index % std::max(columns, 1), index / std::max(columns, 1)};
    return {index / std::max(rows, 1), index % std::max(rows, 1)};
}

Vec2 GridSorterBase::CornerOf(Cell cell, Vec2 size) const {
    return GetStartPos(size) + GetPosChangeDirections() * (cellSize + spacing) * ToVec2(cell.column, cell.row);
}

Vec2 GridSorterBase::Aligned(Vec2 gridSize, Vec2 rectSize) const {
    // Relies on the order of the enum: `MiddleRight` is 5, so the grid shifts by 2/2 of the free
    // width and 1/2 of the free height. A grid larger than the rectangle gets a negative shift.
    const int alignment = static_cast<int>(childAlignment);
    return (rectSize - gridSize) * ToVec2(alignment % 3, 2 - alignment / 3) / 2;
}

void GridSorter::CalculateSmartColumnAndRow(int itemCount, int& columns, int& rows) {
    // For 7 items the root is about 2.65, which gives 3 columns and 3 rows; 5 items give 3 columns
    // and 2 rows.
    columns = static_cast<int>(std::ceil(std::sqrt(std::max(itemCount, 1))));
    rows = LinesFor(std::max(itemCount, 1), columns);
}

void GridSorter::CountCells(int itemCount) {
    switch (constraint) {
        case Constraint::Smart: return CalculateSmartColumnAndRow(itemCount, columnCount_, rowCount_);
        case Constraint::FixedRowCount:
            rowCount_ = std::max(constraintCount, 1);
            columnCount_ = LinesFor(itemCount, rowCount_);
            return;
        case Constraint::FixedColumnCount: columnCount_ = std::max(constraintCount, 1); break;
        case Constraint::MaxWidth:
            // Starts with one row of everything and drops columns until it fits, padding included.
            // A single column stays even if it is too wide.
            columnCount_ = itemCount;
            while (columnCount_ > 1 && GetMySize(1, columnCount_).x > maxWidth) --columnCount_;
            break;
    }
    rowCount_ = LinesFor(itemCount, columnCount_);
}

void GridSorter::Sort(bool ignoreActiveState) {
    activeChildren_ = Children(ignoreActiveState);
    const int count = static_cast<int>(activeChildren_.size());
    // With nothing to place, the size and both counts stay as the previous sort left them.
    if (count == 0) return;
    if (reverse) std::reverse(activeChildren_.begin(), activeChildren_.end());

    CountCells(count);
    const Vec2 size = GetMySize(rowCount_, columnCount_);
    if (autoSizeRectTransform) {
        object().SetAnchors(Edge::kCenter, Edge::kCenter);
        object().SetSizeDelta(size);
    }

    // From the sorter's top left corner to that of a cell, given the cell's bottom left corner in the grid.
    const Vec2 offset = Aligned(size, object().sizeDelta()) + Vec2{0, cellSize.y - object().sizeDelta().y};
    const bool centers = centerNonfittingItems && constraint != Constraint::FixedRowCount;
    const auto emptyCells = static_cast<float>(rowCount_ * columnCount_ - count);
    // Half the empty cells, in steps towards the later columns: 7 items in rows of 3 leave 2 cells
    // empty, so the last item moves one step, to the middle.
    const float lastRowShift = centers ? GetPosChangeDirections().x * emptyCells * (cellSize.x + spacing.x) / 2 : 0;
    for (int index = 0; index < count; ++index) {
        Object& item = *activeChildren_[index];
        const Cell cell = CellOf(index, rowCount_, columnCount_);
        const Vec2 topLeft = CornerOf(cell, size) + offset + Vec2{cell.row == rowCount_ - 1 ? lastRowShift : 0, 0};
        item.SetAnchors(Edge::kTopLeft, Edge::kTopLeft);
        // Moves from the item's top left corner to its pivot, since that is the point an anchored
        // position places. The item's scale is not counted.
        item.SetAnchoredPosition(topLeft + (item.pivot() - Edge::kTopLeft) * item.sizeDelta());
    }
}

void GridSorter2::Sort(const Items& items) {
    const int rows = GetRowCount(items);
    const int columns = GetColumnCount(items);
    const Vec2 size = GetMySize(rows, columns);
    if (autoSizeRectTransform) object().SetSizeDelta(size);

    const std::vector<Vec2> corners = GetContentPositions(items, size, rows, columns);
    const Vec2 offset = GetPositionOffset(size, object().sizeDelta());
    for (std::size_t i = 0; i < items.size(); ++i) {
        Object& item = *items[i];
        item.SetAnchoredPosition(offset + (childPivot == ChildPivot::Center
                                               ? ConvertPosToPivotedCenter(corners[i], item)
                                               : ConvertPosToPivoted(corners[i], item)));
    }
}

int GridSorter2::LineCount(const Items& items, Constraint fixing) const {
    const int count = static_cast<int>(items.size());
    const int fixed = std::max(constraintCount, 1);
    // No more lines than items: with 2 fixed columns, 5 items take 2 columns and 3 rows, but 1
    // item takes 1 of each.
    return constraint == fixing ? std::min(fixed, count) : LinesFor(count, fixed);
}

std::vector<Vec2> GridSorter2::GetContentPositions(const Items& items, Vec2 size, int rows, int columns) const {
    std::vector<Vec2> corners;
    for (int index = 0; index < std::ssize(items); ++index)
        corners.push_back(CornerOf(CellOf(index, rows, columns), size));
    return corners;
}

Vec2 GridSorter2::GetPositionOffset(Vec2 contentSize, Vec2 rectSize) const {
    // A sorter that took the grid's size has no free space to share out.
    return autoSizeRectTransform ? Vec2{} : Aligned(contentSize, rectSize);
}

Vec2 GridSorter2::ConvertPosToPivoted(Vec2 pos, const Object& target) const {
    // From the corner to the pivot, then from the sorter's corner to the anchor. In a sorter 400
    // wide, an unscaled item of 80 with pivot and anchor at 0.5 and `pos` at 100 gets 100 + 40 -
    // 200 = -60.
    return pos + target.pivot() * target.size() * target.localScale() - target.anchorMin() * object().sizeDelta();
}

Vec2 GridSorter2::ConvertPosToPivotedCenter(Vec2 pos, const Object& target) const {
    return ConvertPosToPivoted(pos + (cellSize - target.size() * target.localScale()) / 2, target);
}

}  // namespace kio
