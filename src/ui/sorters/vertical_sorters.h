#pragma once

#include "ui/sorters/sorter.h"

namespace kio {

class IDisableWhenInvisibleCustomMember;
struct SorterLine;

/// A column from the top down. With `autoItemHeight` it hangs from the sorter's top edge; without it, from the
/// anchor of its items. `Middle` and `Bottom` lift it by half and by all of its height.
class VerticalSorter : public Sorter {
public:
    enum class SortingPivot { Top, Middle, Bottom };

    /// The paddings count only with `autoSizeRectTransform`.
    float paddingTop = 0;
    float paddingBottom = 0;
    SortingPivot sortingPivot = SortingPivot::Top;
    bool autoItemHeight = true;
    float itemHeight = 100;
    float spacing = 0;
    bool autoSizeRectTransform = false;
    /// Reverses the very list it is given.
    bool inverse = false;
    float minHeight = 0;
    /// When set, a column that would reach closer than `fitMargin` to this object's top edge, or to that of any of its
    /// children, shown or not, is scaled down about its pivot to end there.
    Ref<Object> fitAbove;
    float fitMargin = 0;
    /// With `fitAbove`, the items may go on in a second column this far across (negative: to the left), the first
    /// column taking the larger half. It does when the two can be larger than one column that fits.
    float wrapStep = 0;
    /// With `wrapStep`, the share of the parent's width, from its edge on the column's side, that both columns keep
    /// within: they shrink alike to stay there, so that the middle stays clear. Unbounded at 0.
    float wrapReach = 0;

    void Sort(bool ignoreActiveState) override;
    void SortGiven(Items& items);
    void SortGiven(std::vector<Ref<IDisableWhenInvisibleCustomMember>>& members);

private:
    void LayOut(const Items& items) const;
    /// How long the column may be, in its parent's space; unbounded without `fitAbove`.
    float Room() const;
    struct Columns {
        /// The index of the first item of the second column; the count of items when there is one column.
        std::size_t secondStart;
        float scale;
        /// A shrunk column spreads its items over the room it has.
        float extraSpacing;
    };
    Columns Arrange(const SorterLine& line, const Items& items, float room) const;
    /// How far a second column's item may be scaled and stay within `wrapReach`.
    float ReachScale(const Items& items) const;
};

/// A column inside its own rectangle, from the bottom up.
class VerticalSorter2 : public Sorter {
public:
    enum class SortingPivot { Bottom, Middle, Top };

    float paddingStart = 0;
    float paddingEnd = 0;
    SortingPivot sortingPivot = SortingPivot::Middle;
    bool autoItemHeight = true;
    float itemHeight = 100;
    float spacing = 0;
    bool autoSizeRectTransform = false;
    float minHeight = 0;
    /// Reverses the very list it is given.
    bool inverse = false;

    /// Of the last column sorted.
    float height() const { return height_; }

    void Sort(bool ignoreActiveState) override;
    void Sort(Items& items);

    // These move nothing.
    float GetHeight() const { return GetHeight(Children()); }
    float GetHeight(const Items& items) const;
    /// The local y that each item would get.
    std::vector<float> GetContentLocalPos() const;
    std::vector<float> GetContentLocalPos(Items& items) const;
    float GetChilHeightInMySpace(const Object& child) const;

private:
    SorterLine line() const;
    float GetStartPos(float columnHeight) const;

    float height_ = 0;
};

}  // namespace kio
