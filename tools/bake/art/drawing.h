#pragma once

#include <string>
#include <vector>

#include "bake/art/expand.h"
#include "engine/graphics/texture.h"

namespace kio::bake {

/// One sprite as a complete plain SVG document, with how it is to be baked.
struct Drawing {
    std::string name;
    std::string svg;
    Vec2 size;
    Vec2 pivot{0.5f, 0.5f};
    Insets border;
    /// Pixels for each canvas unit.
    float scale = 1;
    /// Above 0, it is trimmed and then resized until its longer side is this long.
    float fit = 0;
    bool trims = false;
    bool repeats = false;
};

/// The `<sprite>` elements of a source, or else the source itself under `name`.
std::vector<Drawing> ReadDrawings(const Node& source, const std::string& name, float scale, const Library& shared);

/// A drawing in pixels. Trimming has changed `size` and `pivot`, so that the pivot marks the same spot as before.
struct Picture {
    Drawing drawing;
    Bitmap bitmap;
};

Picture Rasterize(Drawing drawing);

}  // namespace kio::bake
