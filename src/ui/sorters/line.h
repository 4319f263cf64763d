#pragma once

#include "engine/math/vector.h"
#include "ui/sorters/sorter.h"

namespace kio {

/// The arithmetic of items in a line, for either axis.
struct SorterLine {
    float Vec2::* axis;
    /// Each item takes its own scaled length, and not `itemLength`.
    bool autoLength;
    float itemLength;
    float spacing;

    float ScaledLength(const Object& item) const;
    float RoomFor(const Object& item) const { return autoLength ? ScaledLength(item) : itemLength; }
    /// All items and the gaps between them. With no item, minus one gap.
    float Length(const Sorter::Items& items) const;
    /// The local positions of items that follow each other from `start`, which is measured from the sorter's centre.
    std::vector<float> Positions(const Object& sorter, const Sorter::Items& items, float start) const;
    /// Sets the local position along this axis alone.
    void Move(Object& item, float position) const;
    /// Sets the size delta along this axis alone.
    void Resize(Object& sorter, float length) const;
};

}  // namespace kio
