/*
 * Turns outlines, given as points or marker objects, into textured meshes for a renderer. The
 * polygon components collect their points and leave texture coordinates and triangles to `CutOut`.
 * The quad works out its own coordinates and stores them, so that its corners can move with or
 * without the picture.
 */
#include "ui/meshes/mesh_maskers.h"

#include <utility>

#include "core/log/jvx_debug.h"
#include "engine/canvas/renderers.h"
#include "engine/object/object.h"
#include "ui/meshes/canvas_meshes.h"
#include "ui/meshes/mesh_shapes.h"

namespace kio {
namespace {

constexpr const char* kNoMeshFilter = "Assign Mesh Filter to generate mesh!";

std::vector<Vec2> SmallTriangle() { return {{-1, 0}, {0, 1}, {1, 0}}; }

}  // namespace

void MeshWriter::OnAdded() { meshFilter = object().Get<MeshRenderer>(); }

void MeshGenerator::Triangulate() {
    std::vector<Vec2> outline = points;
    if (pointType == PointType::Transform) {
        outline.clear();
        for (const Ref<Object>& marker : transforms) outline.push_back(marker->position().xy());
    }
    meshFilter->SetMesh(CutOut(outline, meshFilter->object(), *uvRT));
}

void MeshGenerator::ResetMesh() {
    points = SmallTriangle();
    if (pointType == PointType::Transform) {
        // The list is emptied as the old markers are destroyed, so that the new ones do not join
        // dead references.
        for (const Ref<Object>& marker : std::exchange(transforms, {})) Destroy(marker);
        for (const Vec2 point : points) transforms.emplace_back(object().AddChild("Point"))->SetPosition(point);
    }
    Triangulate();
}

void MeshGeneratorUI::Triangulate() { meshFilter->SetMesh(CutOut(points, meshFilter->object(), *uvRT)); }

void MeshGeneratorUI::ResetMesh() {
    points = SmallTriangle();
    Triangulate();
}

// Everything is checked before `SetMesh`, so the renderer never receives a partial outline.
void MeshMasker::GenerateMesh() {
    if (points.size() < 3) return JVXDebug::LogError("There must be at least 3 points to generate mesh!");
    std::vector<Vec2> outline;
    for (const Ref<Object>& marker : points) {
        if (!marker) return JVXDebug::LogError("There are null/missing points. Unable to generate mesh!");
        // `CutOut` reads these as points in the renderer's space, which suits markers that are
        // direct children of its object.
        outline.push_back(marker->localPosition().xy());
    }
    if (!meshFilter) return JVXDebug::LogError(kNoMeshFilter);
    if (!maskRT) return JVXDebug::LogError("Assign MaskRT to generate mesh!");
    meshFilter->SetMesh(CutOut(outline, meshFilter->object(), *maskRT));
}

void MeshMasker::LateUpdate() {
    if (generateOnUpdate) GenerateMesh();
}

void MeshMaskerQuad::OnAdded() {
    MeshWriter::OnAdded();
    // The base has looked for an existing renderer first, so one is added only when that search
    // found none.
    if (!meshFilter) meshFilter = object().Add<MeshRenderer>();
}

void MeshMaskerQuad::GenerateMesh() {
    if (!meshFilter) return JVXDebug::LogError(kNoMeshFilter);
    const Object& space = object();
    const auto uvAt = [&](Vec2 corner) {
        // Corner and picture are both taken to the world before they are compared. On an object
        // without rotation, a `maskRect` of {0, 0, 2, 2} spans -1 to 1, and the corner (1, 1) gets
        // (1, 0).
        return UvBetween(space.ToWorld(RectUtils::MinReal(maskRect)), space.ToWorld(RectUtils::MaxReal(maskRect)),
                         space.ToWorld(corner));
    };
    generatedUVs_ = {uvAt(p0), uvAt(p1), uvAt(p2), uvAt(p3)};
    UpdateMesh();
}

// Pairs the present corners with the stored coordinates, so a moved corner stretches the picture.
// The default indices make two triangles that share the edge from `p0` to `p2`, so the corners
// must follow each other round the quad.
void MeshMaskerQuad::UpdateMesh() {
    Mesh mesh;
    mesh.vertices = {{p0, generatedUVs_[0]}, {p1, generatedUVs_[1]}, {p2, generatedUVs_[2]}, {p3, generatedUVs_[3]}};
    mesh.indices = trianges;
    meshFilter->SetMesh(std::move(mesh));
}

void MeshMaskerQuad::LateUpdate() {
    // While this is on, coordinates are worked out anew each time, so moved corners uncover other
    // parts of the picture. Turn it off to stretch the picture through `UpdateMesh`.
    if (generateOnUpdate) GenerateMesh();
}

}  // namespace kio
