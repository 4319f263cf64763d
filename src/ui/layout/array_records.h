// Rows of designer tables, beside `SpriteArray` in core/designer/sprite_tables.h.
#pragma once

#include <vector>

#include "engine/graphics/material.h"
#include "engine/math/vector.h"

namespace kio {

struct MaterialArray {
    std::vector<Material> materials;
};

struct Vector2Array {
    std::vector<Vec2> items;
};

struct FloatArray {
    std::vector<float> items;
};

}  // namespace kio
