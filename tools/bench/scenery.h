#pragma once

#include "engine/graphics/sprite.h"

namespace kio::bench {

/// A soft disc, translucent at its rim.
Bitmap DiscBitmap(int side);
/// An opaque gradient of the canvas's size.
Bitmap BackdropBitmap();
/// Spreads any number of things evenly over a rectangle of that size around the origin.
Vec2 Scatter(int index, Vec2 size);

/// Destroys the scene that a benchmark built.
struct SceneScope {
    ~SceneScope();
};

}  // namespace kio::bench
