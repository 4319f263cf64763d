/*
 * Rewrites the vertices of a mesh filter in two ways. MeshDeformer builds a fresh quad from its
 * sprite and then lays its own points over it, so edits to the points show only after UpdateMesh.
 * VertexArcWarp reads the mesh once in Start, and from then on each warp works on the result of
 * the one before, so the effect adds up from frame to frame.
 */
#include "ui/meshes/mesh_warps.h"

#include <fmt/core.h>

#include <cmath>

#include "engine/base/log.h"
#include "engine/canvas/renderers.h"
#include "engine/graphics/sprite_mesh.h"
#include "engine/object/object.h"
#include "ui/meshes/mesh_shapes.h"

namespace kio {
namespace {

// The rectangle's centre is offset by the pivot, so that the sprite's pivot falls on the origin of
// the mesh.
Mesh QuadOf(const Sprite& sprite) {
    Check(sprite != nullptr, "A mesh deformer has no sprite");
    const Vec2 size = sprite->size / kCanvasUnitsPerWorldUnit;
    Mesh mesh;
    AddSimpleSprite(mesh, *sprite, Rect::Around(size * (Edge::kCenter - sprite->pivot), size));
    return mesh;
}

}  // namespace

void MeshDeformer::ResetPoints() {
    points = PositionsOf(QuadOf(sprite));
    UpdateMesh();
}

void MeshDeformer::UpdateMesh() {
    meshFilter->SetMesh(QuadOf(sprite));
    meshFilter->SetTexture(sprite->texture);
    SetPositions(*meshFilter, points);
}

void MeshDeformer::Update() {
    if (updateMeshContinously) UpdateMesh();
}

void VertexArcWarp::Start() {
    vertices_ = PositionsOf(meshFilter->mesh());
    LogVertices("Initial Vertices:");
    ArcWarpVertices();
    LogVertices("Final Vertices:");
}

void VertexArcWarp::ArcWarpVertices() {
    const Vec3 center = centerPoint->position();
    for (Vec2& vertex : vertices_) {
        const Vec3 away = Vec3(vertex) - center;
        const float angle = std::atan2(away.y, away.x) + angleOffset;
        // With radius 2, a vertex 2 away lands 2 * sin(1), about 1.68, from the centre. A zero
        // radius would divide by zero, so it puts the vertex on the centre instead.
        const float distance = radius != 0 ? radius * std::sin(away.Length() / radius) : 0;
        vertex = center.xy() + Vec2{std::cos(angle), std::sin(angle)} * distance;
    }
    SetPositions(*meshFilter, vertices_);
}

void VertexArcWarp::LogVertices(const char* heading) const {
    Log::Info(heading);
    for (const Vec2 vertex : vertices_) Log::Info(fmt::format("({:.2f}, {:.2f})", vertex.x, vertex.y));
}

}  // namespace kio
