/*
 * Places items in a vertical column. `VerticalSorter` works downwards: it may resize itself, finds
 * the room above an obstacle, decides between one column and two, moves the items and finally
 * scales itself. `VerticalSorter2` works upwards inside its rectangle, measuring its height and
 * resizing before it computes local positions. Neither changes the scale of its items.
 */
#include "ui/sorters/vertical_sorters.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/object/object.h"
#include "ui/scroll/cullers.h"
#include "ui/sorters/line.h"

namespace kio {

void VerticalSorter::Sort(bool ignoreActiveState) {
    Items items = Children(ignoreActiveState);
    SortGiven(items);
}

void VerticalSorter::SortGiven(Items& items) {
    if (inverse) std::reverse(items.begin(), items.end());
    LayOut(items);
}

// Reverses the members, so the caller's list ends up in the order laid out. It goes straight to
// `LayOut`, as the other overload would reverse the items back.
void VerticalSorter::SortGiven(std::vector<Ref<IDisableWhenInvisibleCustomMember>>& members) {
    if (inverse) std::reverse(members.begin(), members.end());
    Items items;
    for (const auto& member : members) items.emplace_back(member->rt());
    LayOut(items);
}

void VerticalSorter::LayOut(const Items& items) const {
    SorterLine line{&Vec2::y, autoItemHeight, itemHeight, spacing};
    // An empty line would otherwise measure minus one gap.
    const float length = items.empty() ? 0 : line.Length(items);
    if (autoSizeRectTransform) line.Resize(object(), std::max(paddingTop + length + paddingBottom, minHeight));

    float start = sortingPivot == SortingPivot::Bottom ? length : sortingPivot == SortingPivot::Middle ? length / 2 : 0;
    if (autoItemHeight) {
        // The top edge as seen from the pivot: 150 for a height of 300 and pivot 0.5. The size
        // delta must already be the new one. With auto size, the padding replaces the lift of
        // `sortingPivot`.
        start = (1 - object().pivot().y) * object().sizeDelta().y + (autoSizeRectTransform ? -paddingTop : start);
    }
    const Columns columns = Arrange(line, items, Room());
    // Added after the choice of columns, which was made with the plain spacing.
    line.spacing += columns.extraSpacing;
    float top = start;
    int column = 0;
    std::size_t index = 0;
    for (const Ref<Object>& item : items) {
        // With one column `secondStart` is the item count, which no index reaches.
        if (index++ == columns.secondStart) {
            ++column;
            top = start;
        }
        const float across = static_cast<float>(column) * wrapStep;
        if (autoItemHeight) {
            line.Move(*item, top - (1 - item->pivot().y) * line.ScaledLength(*item));
            // Without wrapping, the items keep their own x. With it the first column is set to 0
            // too, which brings back items that were in the second.
            if (wrapStep != 0) SorterLine{&Vec2::x, true, 0, 0}.Move(*item, across);
        } else {
            item->SetAnchoredPosition({across, top - item->pivot().y * item->sizeDelta().y});
        }
        top -= line.RoomFor(*item) + line.spacing;
    }
    // Also restores a scale of 1 once the column fits. Without `fitAbove` the scale is left alone.
    if (fitAbove) object().SetLocalScale(columns.scale);
}

VerticalSorter::Columns VerticalSorter::Arrange(const SorterLine& line, const Items& items, float room) const {
    // Zero or negative room counts as no limit, so the column then stays single and at full scale.
    const bool bounded = room > 0 && room != std::numeric_limits<float>::max();
    const auto fitting = [&](float longest) { return bounded && longest > room ? room / longest : 1.f; };
    const float whole = items.empty() ? 0 : line.Length(items);
    const Columns one{items.size(), fitting(whole), 0};
    if (wrapStep == 0 || items.size() < 2 || !bounded) return one;

    // The first column takes the odd item: 5 items split into 3 and 2.
    const auto half = static_cast<std::ptrdiff_t>((items.size() + 1) / 2);
    const float longest = std::max(line.Length(Items(items.begin(), items.begin() + half)),
                                   line.Length(Items(items.begin() + half, items.end())));
    Columns two{static_cast<std::size_t>(half), std::min(fitting(longest), ReachScale(items)), 0};
    // Kept from the middle by their width, they have height to spare: the gaps take it, each alike.
    if (const float spare = room / two.scale - longest; spare > 0 && two.scale < 1 && half > 1) {
        two.extraSpacing = spare / static_cast<float>(half - 1);
    }
    // A tie keeps one column, so items that fit at full size never wrap.
    return two.scale > one.scale ? two : one;
}

// `wrapStep` must not be 0 here; `Arrange` returns before the call if it is.
float VerticalSorter::ReachScale(const Items& items) const {
    const Ref<Object> parent = object().parent();
    if (wrapReach <= 0 || !parent) return 1;
    float halfWidth = 0;
    for (const Ref<Object>& item : items) {
        halfWidth = std::max(halfWidth, item->size().x * std::abs(item->localScale().x) / 2);
    }
    const Rect bounds = parent->rect();
    const float pivotX = parent->ToLocal(object().ToWorld(object().rect().PointAt(object().pivot()))).x;
    const float fromEdge = wrapStep > 0 ? pivotX - bounds.x : bounds.xMax() - pivotX;
    const float across = std::abs(wrapStep) + halfWidth;
    // The distance left up to the limit, over what the second column needs from the pivot to its
    // outer edge. In a parent 1000 wide with a reach of 0.4, a pivot 160 from the edge leaves 240;
    // a step of 200 and a half width of 100 need 300, so the scale is 0.8. A pivot past the limit
    // gives 0.
    return std::clamp((wrapReach * bounds.width - fromEdge) / across, 0.f, 1.f);
}

float VerticalSorter::Room() const {
    const Object& column = object();
    const Ref<Object> parent = column.parent();
    if (!fitAbove || !parent) return std::numeric_limits<float>::max();
    // Both edges in the parent's space; the pivot stays where it is whatever the column's scale.
    const float pivotY = parent->ToLocal(column.ToWorld(column.rect().PointAt(column.pivot()))).y;
    // Its children count too, shown or not, so that the room does not change as they come and go.
    float floorY = parent->ToLocal(fitAbove->ToWorld(fitAbove->rect().PointAt({0.5f, 1}))).y;
    for (int i = 0; i < fitAbove->childCount(); ++i) {
        const Object& child = fitAbove->child(i);
        floorY = std::max(floorY, parent->ToLocal(child.ToWorld(child.rect().PointAt({0.5f, 1}))).y);
    }
    // With the pivot at 400, the highest top edge at 100 and a margin of 20, the room is 280. A
    // margin larger than the distance makes it negative.
    return std::abs(pivotY - floorY) - fitMargin;
}

SorterLine VerticalSorter2::line() const { return {&Vec2::y, autoItemHeight, itemHeight, spacing}; }

void VerticalSorter2::Sort(bool ignoreActiveState) {
    Items items = Children(ignoreActiveState);
    Sort(items);
}

void VerticalSorter2::Sort(Items& items) {
    height_ = GetHeight(items);
    if (autoSizeRectTransform) line().Resize(object(), height_);
    const std::vector<float> positions = GetContentLocalPos(items);
    for (std::size_t i = 0; i < items.size(); ++i) line().Move(*items[i], positions[i]);
}

float VerticalSorter2::GetHeight(const Items& items) const {
    // When `minHeight` decides, the extra height lies above the items, since they are placed from
    // the bottom.
    return std::max(paddingStart + paddingEnd + line().Length(items), minHeight);
}

std::vector<float> VerticalSorter2::GetContentLocalPos() const {
    // A list of its own, so `inverse` reverses no list of the caller's.
    Items items = Children();
    return GetContentLocalPos(items);
}

std::vector<float> VerticalSorter2::GetContentLocalPos(Items& items) const {
    if (inverse) std::reverse(items.begin(), items.end());
    return line().Positions(object(), items, GetStartPos(GetHeight(items)));
}

float VerticalSorter2::GetChilHeightInMySpace(const Object& child) const { return line().RoomFor(child); }

// From the sorter's centre to the bottom edge of the first item. For `Middle`, a padding of 10 and
// a height of 300 give 10 - 150 = -140.
float VerticalSorter2::GetStartPos(float columnHeight) const {
    const float half = object().sizeDelta().y / 2;
    switch (sortingPivot) {
        case SortingPivot::Bottom: return paddingStart - half;
        case SortingPivot::Middle: return paddingStart - columnHeight / 2;
        case SortingPivot::Top: break;
    }
    return paddingEnd + half - columnHeight;
}

}  // namespace kio
