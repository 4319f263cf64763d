/*
 * Measures and places items along one axis, chosen by a member pointer, for the row and column
 * sorters. A sorter that changes its own size must do so before asking for positions, which depend
 * on it.
 */
#include "ui/sorters/line.h"

#include "engine/object/object.h"

namespace kio {

float SorterLine::ScaledLength(const Object& item) const { return (item.sizeDelta() * item.localScale()).*axis; }

float SorterLine::Length(const Sorter::Items& items) const {
    // Cancels the gap that the loop adds after the last item: three items of 100 with gaps of 10
    // give -10 + 330 = 320.
    float length = -spacing;
    for (const Ref<Object>& item : items) length += RoomFor(*item) + spacing;
    return length;
}

std::vector<float> SorterLine::Positions(const Object& sorter, const Sorter::Items& items, float start) const {
    // Local positions count from the sorter's pivot, not its centre: with pivot 0 and length 200,
    // this adds 100.
    float edge = start + ((Edge::kCenter - sorter.pivot()) * sorter.sizeDelta()).*axis;
    std::vector<float> positions;
    for (const Ref<Object>& item : items) {
        positions.push_back(edge + item->pivot().*axis * ScaledLength(*item));
        edge += RoomFor(*item) + spacing;
    }
    return positions;
}

void SorterLine::Move(Object& item, float position) const {
    Vec2 point = item.localPosition().xy();
    point.*axis = position;
    item.SetLocalPosition({point, item.localPosition().z});
}

void SorterLine::Resize(Object& sorter, float length) const {
    Vec2 size = sorter.sizeDelta();
    size.*axis = length;
    sorter.SetSizeDelta(size);
}

}  // namespace kio
