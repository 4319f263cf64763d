/*
 * Geometry shared by the mesh components: it maps rectangles between spaces, finds texture
 * coordinates from a point's place in a frame, and builds or edits meshes from lists of points.
 */
#include "ui/meshes/mesh_shapes.h"

#include <algorithm>
#include <utility>

#include "engine/canvas/renderers.h"
#include "engine/object/object.h"
#include "ui/meshes/triangulator.h"

namespace kio {
namespace {

Rect Mapped(const Rect& rect, const Affine& map) {
    // The rectangle's `x` and `y` hold its centre here, so they move as a point, while the size is
    // mapped without the offset. Doubling and then adding 10 turns {1, 1, 4, 4} into {12, 12, 8,
    // 8}.
    const Vec2 center = map.Point(rect.min());
    const Vec2 size = map.Vector(rect.size());
    return {center.x, center.y, size.x, size.y};
}

}  // namespace

Rect RectUtils::TransformWorld(const Rect& rect, const Object& transform) {
    return Mapped(rect, transform.worldMatrix());
}

Rect RectUtils::InverseTransformWorld(const Rect& rect, const Object& transform) {
    return Mapped(rect, transform.worldMatrix().Inverse());
}

// Not clamped: between 10 and 30, 15 gives 0.25 and 40 gives 1.5. An axis without extent gives 0
// instead of dividing by zero.
Vec2 FractionBetween(Vec2 min, Vec2 max, Vec2 point) {
    const Vec2 size = max - min;
    return {size.x != 0 ? (point.x - min.x) / size.x : 0, size.y != 0 ? (point.y - min.y) / size.y : 0};
}

Vec2 UvBetween(Vec2 min, Vec2 max, Vec2 point) {
    const Vec2 fraction = FractionBetween(min, max, point);
    // Texture coordinates count down from the top, so a point a quarter of the way up gets 0.75.
    return {fraction.x, 1 - fraction.y};
}

Mesh CutOut(const std::vector<Vec2>& points, const Object& holder, const Object& frame) {
    // The frame counts as the upright box between these two world corners; a rotation of it is not
    // followed.
    const Vec2 min = frame.ToWorld(frame.rect().min());
    const Vec2 max = frame.ToWorld(frame.rect().max());
    Mesh mesh;
    // The vertex stays in the holder's space, and only its texture coordinate goes through the
    // world, where holder and frame can be compared. Vertices keep the order of `points`, which
    // the triangle indices rely on.
    for (const Vec2 point : points) mesh.vertices.push_back({point, UvBetween(min, max, holder.ToWorld(point))});
    for (const int index : Triangulator(points).Triangulate()) mesh.indices.push_back(index);
    return mesh;
}

std::vector<Vec2> PositionsOf(const Mesh& mesh) {
    std::vector<Vec2> positions;
    for (const Vertex& vertex : mesh.vertices) positions.push_back(vertex.position);
    return positions;
}

void SetPositions(MeshRenderer& renderer, std::span<const Vec2> positions) {
    Mesh mesh = renderer.mesh();
    // Stops at the shorter list: surplus positions are ignored, and vertices without a new one
    // stay put. Texture coordinates and indices are kept.
    for (std::size_t i = 0; i < std::min(positions.size(), mesh.vertices.size()); ++i) {
        mesh.vertices[i].position = positions[i];
    }
    renderer.SetMesh(std::move(mesh));
}

}  // namespace kio
