#pragma once

#include "engine/graphics/texture.h"

/// A glyph stored as each texel's distance from its edge can be drawn sharp at any size, and grown into an outline.
namespace kio::DistanceField {

/// Pixels of the source raster along one texel. Odd, so that a texel's centre is a pixel's centre.
inline constexpr int kOversampling = 3;
/// How many texels the field reaches outside and inside the shape.
inline constexpr int kOutside = 16;
inline constexpr int kInside = 4;

/// The stored value, from 0 to 1, at this many texels outside the edge.
constexpr float ValueAt(float distance) { return (kOutside - distance) / (kOutside + kInside); }

/// The field of a one-channel anti-aliased raster whose sides are multiples of `kOversampling` and whose rim is
/// blank, with `kOutside` texels added all around. The shape is thickened by `growth` texels.
Bitmap FromCoverage(const Bitmap& coverage, float growth);

}  // namespace kio::DistanceField
