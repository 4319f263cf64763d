#pragma once

#include "ui/sorters/sorter.h"

namespace kio {

struct SorterLine;

/// A row around the anchor of its items.
///
/// With `autoItemWidth` the first item is leftmost, and `Left` ends the row at the anchor. Without it the first item
/// is rightmost, and `Left` begins the row there.
class HorizontalSorter : public Sorter {
public:
    enum class SortingPivot { Left, Middle, Right };

    SortingPivot sortingPivot = SortingPivot::Left;
    bool autoItemWidth = true;
    float itemWidth = 100;
    float spacing = 0;
    /// Scales `rectTransform` down until the row is no wider than it.
    bool fitContentIn = false;
    /// Its own object, unless another is set.
    Ref<Object> rectTransform;

    /// Of the last row sorted. With `autoItemWidth` that includes a gap after the last item.
    float width() const { return width_; }

    void Sort(bool ignoreActiveState) override;
    void OnAdded() override;

private:
    float width_ = 0;
};

/// A row inside its own rectangle, from left to right.
class HorizontalSorter2 : public Sorter {
public:
    enum class SortingPivot { Left, Middle, Right };

    float paddingStart = 0;
    float paddingEnd = 0;
    SortingPivot sortingPivot = SortingPivot::Left;
    bool autoItemWidth = true;
    float itemWidth = 100;
    float spacing = 0;
    bool autoSizeRectTransform = false;
    /// Reverses the very list it is given.
    bool inverse = false;
    /// Scales the items down until the row fits, where that can make it fit.
    bool fitContentIn = false;
    /// Spreads the items evenly. Sorting then overwrites the pivot, spacing, fitting and auto size.
    bool justifyContent = false;

    /// Of the last row sorted.
    float width() const { return width_; }

    void Sort(bool ignoreActiveState) override;
    void Sort(Items& items);

    // These move nothing.
    float GetWidth() const { return GetWidth(Children()); }
    float GetWidth(const Items& items) const;
    /// The local x that each item would get.
    std::vector<float> GetContentLocalPos() const;
    std::vector<float> GetContentLocalPos(Items& items) const;
    float GetChildWidthInMySpace(const Object& child) const;

private:
    SorterLine line() const;
    float GetStartPos(float rowWidth) const;
    void Fit(const Items& items) const;

    float width_ = 0;
};

}  // namespace kio
