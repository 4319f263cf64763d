// Shapes that cut their part out of a picture, which is the texture of whatever draws them.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/base/ref.h"
#include "engine/math/rect.h"
#include "engine/object/component.h"

namespace kio {

class CanvasMesh;
class MeshRenderer;

/// Writes the mesh of a renderer: that of its own object, unless another is set.
class MeshWriter : public Component {
public:
    Ref<MeshRenderer> meshFilter;

    void OnAdded() override;
};

/// Builds its polygon when told to.
class MeshGenerator : public MeshWriter {
public:
    enum class PointType { Vector2, Transform };

    /// What the picture is stretched over.
    Ref<Object> uvRT;
    /// Whether the polygon is `points` or the world positions of `transforms`.
    PointType pointType = PointType::Vector2;
    std::vector<Vec2> points;
    std::vector<Ref<Object>> transforms;

    void Triangulate();
    /// Starts again from a small triangle.
    void ResetMesh();
};

/// The same for a `CanvasMesh`.
class MeshGeneratorUI : public Component {
public:
    Ref<CanvasMesh> meshFilter;
    std::vector<Vec2> points;
    Ref<Object> uvRT;

    void Triangulate();
    void ResetMesh();
};

/// A polygon that follows the local positions of marker objects.
class MeshMasker : public MeshWriter {
public:
    bool generateOnUpdate = true;
    /// What the picture is stretched over.
    Ref<Object> maskRT;
    std::vector<Ref<Object>> points;

    /// Logs an error and keeps the mesh while something is missing.
    void GenerateMesh();

    void OnCreate() override { GenerateMesh(); }
    void LateUpdate() override;
};

/// A quad, with the picture's rectangle given in the same space. It adds a renderer if its object has none.
class MeshMaskerQuad : public MeshWriter {
public:
    bool generateOnUpdate = true;
    Vec2 p0;
    Vec2 p1;
    Vec2 p2;
    Vec2 p3;
    /// Its `x` and `y` name its centre.
    Rect maskRect{0, 0, 1, 1};
    std::vector<std::uint32_t> trianges{0, 1, 2, 2, 3, 0};

    void GenerateMesh();
    /// Moves the corners, and keeps what they show.
    void UpdateMesh();

    void OnAdded() override;
    void OnCreate() override { UpdateMesh(); }
    void LateUpdate() override;

private:
    std::array<Vec2, 4> generatedUVs_;
};

}  // namespace kio
