#pragma once

#include "engine/graphics/sprite.h"
#include "ui/meshes/mesh_maskers.h"

namespace kio {

/// Shows a sprite on a quad whose corners can be moved.
class MeshDeformer : public MeshWriter {
public:
    Sprite sprite;
    /// Bottom left, top left, top right, bottom right; in world units.
    std::vector<Vec2> points;
    bool updateMeshContinously = false;

    /// Puts the corners back on the sprite's own.
    void ResetPoints();
    void UpdateMesh();

    void Update() override;
};

/// Winds its object's mesh round a centre: every frame it turns by `angleOffset` and draws in towards it.
class VertexArcWarp : public MeshWriter {
public:
    /// Its world position is taken as a point of the mesh.
    Ref<Object> centerPoint;
    float radius = 2;
    /// Radians.
    float angleOffset = kPi / 4;

    void ArcWarpVertices();

    void Start() override;
    void Update() override { ArcWarpVertices(); }

private:
    void LogVertices(const char* heading) const;

    std::vector<Vec2> vertices_;
};

}  // namespace kio
