#pragma once

#include "engine/math/rect.h"

namespace kio {

/// A padding. It can be passed wherever `Insets` are taken, whose order differs.
struct RectOffsetFloat {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;

    constexpr operator Insets() const { return {left, top, right, bottom}; }
};

}  // namespace kio
