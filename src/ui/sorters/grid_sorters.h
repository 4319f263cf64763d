#pragma once

#include "engine/math/rect.h"
#include "ui/sorters/sorter.h"

namespace kio {

/// What both grids are set up with. A grid of items has at least one column and one row.
class GridSorterBase : public Sorter {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    // clang-format off
    enum class Alignment {
        UpperLeft, UpperCenter, UpperRight,
        MiddleLeft, MiddleCenter, MiddleRight,
        LowerLeft, LowerCenter, LowerRight,
    };
    // clang-format on

    Insets padding;
    Vec2 cellSize;
    Vec2 spacing;
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Alignment childAlignment = Alignment::UpperCenter;
    int constraintCount = 2;
    bool autoSizeRectTransform = true;

    /// With the padding.
    Vec2 GetMySize(int rows, int columns) const;
    /// From the bottom left corner of a grid of that size to that of its first cell.
    Vec2 GetStartPos(Vec2 size) const;
    /// 1 or -1 for each axis.
    Vec2 GetPosChangeDirections() const;

protected:
    struct Cell {
        int column;
        int row;
    };

    Cell CellOf(int index, int rows, int columns) const;
    /// From the bottom left corner of a grid of that size to that of the cell.
    Vec2 CornerOf(Cell cell, Vec2 size) const;
    /// From the bottom left corner of the sorter to that of the aligned grid.
    Vec2 Aligned(Vec2 gridSize, Vec2 rectSize) const;
};

/// Anchors its items to its top left corner, and puts the top left corner of each on that of its cell.
class GridSorter : public GridSorterBase {
public:
    /// `Smart` is as square as it can be.
    enum class Constraint { FixedColumnCount, FixedRowCount, MaxWidth, Smart };

    /// Centres a last row that is not full.
    bool centerNonfittingItems = true;
    Constraint constraint = Constraint::FixedColumnCount;
    float maxWidth = 500;
    bool reverse = false;

    // As last sorted.
    const Items& activeChildren() const { return activeChildren_; }
    int rowCount() const { return rowCount_; }
    int columnCount() const { return columnCount_; }

    void Sort(bool ignoreActiveState) override;
    static void CalculateSmartColumnAndRow(int itemCount, int& columns, int& rows);

private:
    void CountCells(int itemCount);

    Items activeChildren_;
    int rowCount_ = 0;
    int columnCount_ = 0;
};

/// Leaves anchors as they are, and has no more columns or rows than items.
class GridSorter2 : public GridSorterBase {
public:
    enum class ChildPivot { BottomLeft, Center };
    enum class Constraint { FixedColumnCount, FixedRowCount };

    /// The point of an item that meets the same point of its cell.
    ChildPivot childPivot = ChildPivot::Center;
    Constraint constraint = Constraint::FixedColumnCount;

    void Sort(bool ignoreActiveState) override { Sort(Children(ignoreActiveState)); }
    void Sort(const Items& items);

    int GetRowCount(const Items& items) const { return LineCount(items, Constraint::FixedRowCount); }
    int GetColumnCount(const Items& items) const { return LineCount(items, Constraint::FixedColumnCount); }
    /// The bottom left corner of each item's cell.
    std::vector<Vec2> GetContentPositions(const Items& items, Vec2 size, int rows, int columns) const;
    Vec2 GetPositionOffset(Vec2 contentSize, Vec2 rectSize) const;
    /// The anchored position that puts the target's bottom left corner on `pos`.
    Vec2 ConvertPosToPivoted(Vec2 pos, const Object& target) const;
    /// The anchored position that centres the target in the cell at `pos`.
    Vec2 ConvertPosToPivotedCenter(Vec2 pos, const Object& target) const;

private:
    int LineCount(const Items& items, Constraint fixing) const;
};

}  // namespace kio
