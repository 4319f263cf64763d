/*
 * Both components copy the vertex positions of a mesh in Start and write positions back in Update,
 * one from a fresh transform of the kept originals, the other from a list that was bent once.
 */
#include "ui/dev/mesh_tests.h"

#include <cmath>

#include "engine/base/log.h"
#include "engine/canvas/renderers.h"
#include "engine/object/object.h"
#include "ui/meshes/mesh_shapes.h"

namespace kio {
namespace {

/// Turns the point in the plane of two of its axes, from the first towards the second.
void Turn(float& first, float& second, float degrees) {
    const float cos = std::cos(degrees * kDegToRad);
    const float sin = std::sin(degrees * kDegToRad);
    // The new first waits in a local, because the line for second still needs the old one.
    const float turned = first * cos - second * sin;
    second = first * sin + second * cos;
    first = turned;
}

}  // namespace

void MeshTest::Start() { origVerts_ = PositionsOf(meshFilter->mesh()); }

void MeshTest::Update() {
    std::vector<Vec2> moved;
    for (const Vec2 vertex : origVerts_) {
        Vec3 point = vertex * scale.xy();
        // Each turn works on the result of the one before, so their order matters. Starting from
        // the originals every frame keeps the turns from adding up.
        Turn(point.x, point.y, eulerAngles.z);
        Turn(point.y, point.z, eulerAngles.x);
        Turn(point.z, point.x, eulerAngles.y);
        moved.push_back((point + translation).xy());
    }
    SetPositions(*meshFilter, moved);
}

void MeshTest2::Start() {
    meshFilter = object().Get<MeshRenderer>();
    if (meshFilter) modifiedVertices_ = PositionsOf(meshFilter->mesh());
    if (modifiedVertices_.empty()) return Log::Error("MeshArcWarp: Mesh or vertices not found.");
    for (Vec2& vertex : modifiedVertices_) {
        // With arcWidth 2, x = -1, 0 and 1 become 0, 0.5 and 1, so the lift is 0, arcHeight and 0.
        vertex.y += arcHeight * std::sin(InverseLerp(-arcWidth / 2, arcWidth / 2, vertex.x) * kPi);
    }
}

void MeshTest2::Update() {
    if (!modifiedVertices_.empty()) SetPositions(*meshFilter, modifiedVertices_);
}

}  // namespace kio
