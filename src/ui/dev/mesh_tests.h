#pragma once

#include "ui/meshes/mesh_maskers.h"

namespace kio {

/// Moves, turns and scales the vertices of a mesh by hand, seen from the front.
class MeshTest : public MeshWriter {
public:
    Vec3 translation;
    /// Degrees, applied about z, then x, then y.
    Vec3 eulerAngles;
    Vec3 scale{1, 1, 1};

    void Start() override;
    void Update() override;

private:
    std::vector<Vec2> origVerts_;
};

/// Bends the mesh of its object into half a sine wave.
class MeshTest2 : public MeshWriter {
public:
    float arcHeight = 1;
    float arcWidth = 2;

    void Start() override;
    void Update() override;

private:
    std::vector<Vec2> modifiedVertices_;
};

}  // namespace kio
