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
    /// When set, a column that would reach closer than `fitMargin` to this object's top edge is scaled down about its
    /// pivot to end there.
    Ref<Object> fitAbove;
    float fitMargin = 0;
    /// With `fitAbove`, the items that would reach past that edge go on in a second column this far across (negative:
    /// to the left); when that one is too long as well, both take half and are scaled down to fit.
    float wrapStep = 0;

    void Sort(bool ignoreActiveState) override;
    void SortGiven(Items& items);
    void SortGiven(std::vector<Ref<IDisableWhenInvisibleCustomMember>>& members);

private:
    void LayOut(const Items& items) const;
    /// How long the column may be, in its parent's space; unbounded without `fitAbove`.
    float Room() const;
    /// The index of the first item of the second column; the count of items when they fit in one.
    static std::size_t SecondColumnStart(const SorterLine& line, const Items& items, float room);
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
