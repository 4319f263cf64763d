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

void VerticalSorter::SortGiven(std::vector<Ref<IDisableWhenInvisibleCustomMember>>& members) {
    if (inverse) std::reverse(members.begin(), members.end());
    Items items;
    for (const auto& member : members) items.emplace_back(member->rt());
    LayOut(items);
}

void VerticalSorter::LayOut(const Items& items) const {
    const SorterLine line{&Vec2::y, autoItemHeight, itemHeight, spacing};
    const float length = items.empty() ? 0 : line.Length(items);
    if (autoSizeRectTransform) line.Resize(object(), std::max(paddingTop + length + paddingBottom, minHeight));

    float start = sortingPivot == SortingPivot::Bottom ? length : sortingPivot == SortingPivot::Middle ? length / 2 : 0;
    if (autoItemHeight) {
        start = (1 - object().pivot().y) * object().sizeDelta().y + (autoSizeRectTransform ? -paddingTop : start);
    }
    const float room = Room();
    const std::size_t firstOfSecond = wrapStep != 0 ? SecondColumnStart(line, items, room) : items.size();
    float top = start;
    float used = 0;     // by the items of the current column, with a gap after each
    float longest = 0;  // of both columns, without the last gap
    int column = 0;
    std::size_t index = 0;
    for (const Ref<Object>& item : items) {
        const float itemRoom = line.RoomFor(*item);
        if (index++ == firstOfSecond) {
            ++column;
            top = start;
            used = 0;
        }
        const float across = static_cast<float>(column) * wrapStep;
        if (autoItemHeight) {
            line.Move(*item, top - (1 - item->pivot().y) * line.ScaledLength(*item));
            if (wrapStep != 0) SorterLine{&Vec2::x, true, 0, 0}.Move(*item, across);
        } else {
            item->SetAnchoredPosition({across, top - item->pivot().y * item->sizeDelta().y});
        }
        longest = std::max(longest, used + itemRoom);
        top -= itemRoom + spacing;
        used += itemRoom + spacing;
    }
    if (fitAbove) object().SetLocalScale(longest > room && room > 0 ? room / longest : 1);
}

std::size_t VerticalSorter::SecondColumnStart(const SorterLine& line, const Items& items, float room) {
    if (room <= 0 || room == std::numeric_limits<float>::max()) return items.size();
    std::size_t fit = 0;
    for (float used = 0; fit < items.size(); ++fit) {
        used += line.RoomFor(*items[fit]);
        if (used > room && fit > 0) break;
        used += line.spacing;
    }
    // When even two full columns can't hold them, both take half and are scaled down alike.
    if (fit == items.size()) return fit;
    const Items rest(items.begin() + static_cast<std::ptrdiff_t>(fit), items.end());
    return line.Length(rest) > room ? (items.size() + 1) / 2 : fit;
}

float VerticalSorter::Room() const {
    const Object& column = object();
    const Ref<Object> parent = column.parent();
    if (!fitAbove || !parent) return std::numeric_limits<float>::max();
    // Both edges in the parent's space; the pivot stays where it is whatever the column's scale.
    const float pivotY = parent->ToLocal(column.ToWorld(column.rect().PointAt(column.pivot()))).y;
    const float floorY = parent->ToLocal(fitAbove->ToWorld(fitAbove->rect().PointAt({0.5f, 1}))).y;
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
    return std::max(paddingStart + paddingEnd + line().Length(items), minHeight);
}

std::vector<float> VerticalSorter2::GetContentLocalPos() const {
    Items items = Children();
    return GetContentLocalPos(items);
}

std::vector<float> VerticalSorter2::GetContentLocalPos(Items& items) const {
    if (inverse) std::reverse(items.begin(), items.end());
    return line().Positions(object(), items, GetStartPos(GetHeight(items)));
}

float VerticalSorter2::GetChilHeightInMySpace(const Object& child) const { return line().RoomFor(child); }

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
