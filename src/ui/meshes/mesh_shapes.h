#pragma once

#include <span>
#include <vector>

#include "engine/graphics/mesh.h"

namespace kio {

class MeshRenderer;
class Object;

/// For rectangles whose `x` and `y` name their centre.
namespace RectUtils {

inline Vec2 MinReal(const Rect& rect) { return rect.min() - rect.size() / 2; }
inline Vec2 MaxReal(const Rect& rect) { return rect.min() + rect.size() / 2; }
Rect TransformWorld(const Rect& rect, const Object& transform);
Rect InverseTransformWorld(const Rect& rect, const Object& transform);

}  // namespace RectUtils

/// Where `point` lies from `min` (0) to `max` (1). Not clamped; 0 along an axis without length.
Vec2 FractionBetween(Vec2 min, Vec2 max, Vec2 point);

/// The texture coordinate under `point` of a picture that is stretched from `min` to `max`.
Vec2 UvBetween(Vec2 min, Vec2 max, Vec2 point);

/// A polygon in the space of `holder`, which shows the part of a picture stretched over `frame` that lies under it.
Mesh CutOut(const std::vector<Vec2>& points, const Object& holder, const Object& frame);

std::vector<Vec2> PositionsOf(const Mesh& mesh);
/// Moves the vertices of the renderer's mesh, as far as both lists reach.
void SetPositions(MeshRenderer& renderer, std::span<const Vec2> positions);

}  // namespace kio
