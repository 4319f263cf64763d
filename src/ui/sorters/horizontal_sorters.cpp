/*
 * Places items in a horizontal row. `HorizontalSorter` sets anchored positions around the items'
 * anchor and may shrink a whole object to fit. `HorizontalSorter2` sets local positions inside its
 * own rectangle and may shrink the items instead; it settles size, scales and spacing in that
 * order before it computes positions, because each step measures what the one before it changed.
 */
#include "ui/sorters/horizontal_sorters.h"

#include <algorithm>

#include "core/log/jvx_debug.h"
#include "engine/object/object.h"
#include "ui/sorters/line.h"

namespace kio {

// Replaces a target that was set before this call.
void HorizontalSorter::OnAdded() { rectTransform = object(); }

void HorizontalSorter::Sort(bool ignoreActiveState) {
    const Items items = Children(ignoreActiveState);
    if (items.empty()) return JVXDebug::LogWarning("No Active Children..", object());

    const SorterLine line{&Vec2::x, autoItemWidth, itemWidth, spacing};
    const float length = line.Length(items);
    const float shift = sortingPivot == SortingPivot::Left     ? length
                        : sortingPivot == SortingPivot::Middle ? length / 2
                                                               : 0;
    // Without `autoItemWidth` the row is mirrored about the anchor, so it grows to the left from
    // its first item.
    const float direction = autoItemWidth ? 1 : -1;
    float along = -shift;
    for (const Ref<Object>& item : items) {
        item->SetAnchoredPosition({direction * (along + item->pivot().x * line.ScaledLength(*item)), 0});
        along += line.RoomFor(*item) + spacing;
    }

    width_ = autoItemWidth ? length + spacing : length;
    if (!fitContentIn) return;
    const float room = rectTransform->size().x;
    // Set outright, not multiplied, so a row that fits again returns to full scale. A room of 300
    // for a width of 400 gives 0.75.
    rectTransform->SetLocalScale(room > 0 && width_ > room ? room / width_ : 1);
}

// Built anew for each call, because sorting changes `spacing` between its measurements.
SorterLine HorizontalSorter2::line() const { return {&Vec2::x, autoItemWidth, itemWidth, spacing}; }

void HorizontalSorter2::Sort(bool ignoreActiveState) {
    Items items = Children(ignoreActiveState);
    Sort(items);
}

void HorizontalSorter2::Sort(Items& items) {
    if (justifyContent) {
        autoSizeRectTransform = false;
        fitContentIn = true;
        sortingPivot = SortingPivot::Middle;
        // Clears the gap of an earlier sort, which would otherwise count as width when the items
        // are fitted.
        spacing = 0;
    }
    if (autoSizeRectTransform) line().Resize(object(), GetWidth(items));
    if (fitContentIn) Fit(items);
    if (justifyContent && items.size() >= 2) {
        // There is a gap at both ends as well, hence one more than items: three items of 100 in
        // 400 without padding get 100 / 4 = 25.
        spacing = (object().size().x - GetWidth(items)) / static_cast<float>(items.size() + 1);
    }
    width_ = GetWidth(items);

    const std::vector<float> positions = GetContentLocalPos(items);
    for (std::size_t i = 0; i < items.size(); ++i) line().Move(*items[i], positions[i]);
}

// Paddings, gaps and fixed widths do not shrink with the items, so the items give up all of the excess.
void HorizontalSorter2::Fit(const Items& items) const {
    if (!autoItemWidth) return;
    float itemsWidth = 0;
    for (const Ref<Object>& item : items) itemsWidth += GetChildWidthInMySpace(*item);
    const float excess = GetWidth(items) - object().size().x;
    // Shrinking cannot absorb an excess as large as the items themselves. Leaving here also avoids
    // a division by zero when they have no width.
    if (excess <= 0 || excess >= itemsWidth) return;
    for (const Ref<Object>& item : items) item->SetLocalScale(item->localScale() * (1 - excess / itemsWidth));
}

float HorizontalSorter2::GetWidth(const Items& items) const {
    return paddingStart + paddingEnd + line().Length(items) + (justifyContent ? 2 * spacing : 0);
}

std::vector<float> HorizontalSorter2::GetContentLocalPos() const {
    Items items = Children();
    return GetContentLocalPos(items);
}

std::vector<float> HorizontalSorter2::GetContentLocalPos(Items& items) const {
    // `Sort` moves the same list afterwards, so positions and items still match by index.
    if (inverse) std::reverse(items.begin(), items.end());
    return line().Positions(object(), items, GetStartPos(GetWidth(items)));
}

float HorizontalSorter2::GetChildWidthInMySpace(const Object& child) const { return line().RoomFor(child); }

// From the sorter's centre to the left edge of the first item. `rowWidth` includes the paddings.
float HorizontalSorter2::GetStartPos(float rowWidth) const {
    const float half = object().sizeDelta().x / 2;
    switch (sortingPivot) {
        case SortingPivot::Left: return paddingStart - half;
        case SortingPivot::Middle: return paddingStart - rowWidth / 2 + (justifyContent ? spacing : 0);
        case SortingPivot::Right: break;
    }
    return paddingEnd + half - rowWidth;
}

}  // namespace kio
