/*
 * Builds the local meshes of world sprites and takes in those given to mesh renderers, marking
 * them for a rebuild.
 */
#include "engine/canvas/renderers.h"

#include <utility>

#include "engine/graphics/sprite_mesh.h"

namespace kio {

Vec2 WorldSprite::size() const { return size_.value_or(sprite_ ? sprite_->size / kCanvasUnitsPerWorldUnit : Vec2{}); }

void WorldSprite::PopulateMesh(Mesh& mesh) {
    if (!sprite_) return;
    // Puts the pivot at the origin, which the mirroring below relies on. Width 2 with pivot 0.25
    // spans -0.5..1.5, and flipped -1.5..0.5.
    const Vec2 corner = -size() * sprite_->pivot;
    const Rect rect = Rect::FromCorners(corner, corner + size());
    if (size_) {
        AddSlicedSprite(mesh, *sprite_, rect, 1 / kCanvasUnitsPerWorldUnit);
    } else {
        AddSimpleSprite(mesh, *sprite_, rect);
    }
    const Vec2 mirror{flipX_ ? -1.f : 1.f, flipY_ ? -1.f : 1.f};
    for (Vertex& vertex : mesh.vertices) vertex.position = vertex.position * mirror;
}

void MeshRenderer::SetMesh(Mesh mesh) {
    source_ = std::move(mesh);
    SetDirty();
}

}  // namespace kio
