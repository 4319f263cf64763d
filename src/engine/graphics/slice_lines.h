#pragma once

#include <algorithm>
#include <array>

namespace kio {

/// Where the three slices of one axis begin and end, in the rectangle and as fractions of the sprite.
struct SliceLines {
    std::array<float, 4> position;
    std::array<float, 4> fraction;
};

/// The borders `before` and `after` are drawn at `scale`, and shrink in proportion where `length` is too short.
inline SliceLines Slice(float start, float length, float spriteLength, float before, float after, float scale) {
    if (before + after <= 0) return {{start, start, start + length, start + length}, {0, 0, 1, 1}};
    scale = std::min(scale, std::max(length, 0.f) / (before + after));
    return {{start, start + before * scale, start + length - after * scale, start + length},
            {0, before / spriteLength, 1 - after / spriteLength, 1}};
}

}  // namespace kio
