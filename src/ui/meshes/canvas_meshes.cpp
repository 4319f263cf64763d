/*
 * Draws a mesh scaled to the object's rectangle. `PopulateMesh` asks the subclass for a `Fit` from
 * the source bounds and applies it to a copy, and `CanvasMesh` uses the same fit to convert points
 * to and from the world. `UIMeshRenderer` adds stencil settings on top.
 */
#include "ui/meshes/canvas_meshes.h"

#include <algorithm>

#include "engine/canvas/image.h"
#include "engine/object/object.h"

namespace kio {
namespace {

/// The scale that gives `length` the size `wanted`; what has no length stays without.
Vec2 Stretch(Vec2 length, Vec2 wanted) {
    return {length.x != 0 ? wanted.x / length.x : 0, length.y != 0 ? wanted.y / length.y : 0};
}

}  // namespace

void MeshGraphic::SetMesh(Mesh mesh) {
    source_ = std::move(mesh);
    SetDirty();
}

void MeshGraphic::PopulateMesh(Mesh& mesh) {
    // The source stays in its own units, so each new fit starts from it and scales do not pile up.
    mesh = source_;
    const Affine fit = Fit(source_.Bounds());
    for (Vertex& vertex : mesh.vertices) vertex.position = fit.Point(vertex.position);
}

Affine CanvasMesh::Fit(const Rect& meshBounds) const {
    const Vec2 scale = Stretch(meshBounds.size(), object().size());
    // The offset puts the lower corners together. Bounds from 0 to 2 in a rectangle from -100 to
    // 100 give scale 100 and offset -100, so 0 lands on -100 and 2 on 100.
    return {{scale.x, 0}, {0, scale.y}, object().rect().min() - meshBounds.min() * scale};
}

Vec2 CanvasMesh::TransformVertex(Vec2 vertex) const {
    return object().ToWorld(Fit(sourceMesh().Bounds()).Point(vertex));
}

Vec2 CanvasMesh::InverseTransformVertex(Vec2 world) const {
    return Fit(sourceMesh().Bounds()).Inverse().Point(object().ToLocal(world));
}

Affine ScaledMeshGraphic::Fit(const Rect& meshBounds) const {
    Vec2 size = object().size();
    if (preserveAspect_ && !meshBounds.empty()) {
        const Vec2 fitting = Stretch(meshBounds.size(), size);
        // The smaller ratio wins: a 2 by 1 mesh in 200 by 200 has ratios 100 and 200, and is
        // fitted to 200 by 100.
        size = meshBounds.size() * std::min(fitting.x, fitting.y);
    }
    // Twice the maximum is the full size of a mesh centred on its origin. Without an offset, the
    // origin stays where it is.
    const Vec2 scale = Stretch(meshBounds.max() * 2, size);
    return {{scale.x, 0}, {0, scale.y}, {}};
}

void UIMeshRenderer::SetupMesh() {
    if (!mask) {
        material.stencil = maskable ? Stencil::InsideMasks(1) : Stencil{};
        return;
    }
    material.stencil = {.reference = 1, .op = StencilOp::Replace, .writeMask = 1, .writesColor = showMaskGraphic};
    // Reaches only the images present now; after adding more, call `SetupMesh` again.
    for (const Ref<Image>& image : object().GetAllInChildren<Image>()) {
        if (image->maskable) image->material = {.stencil = Stencil::InsideMasks(1)};
    }
}

}  // namespace kio
