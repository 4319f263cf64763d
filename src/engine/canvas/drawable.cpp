/*
 * Builds meshes lazily and caches them with their bounds. Asking for a mesh or its bounds first
 * runs `CheckDirty`, which lets a subclass notice changes, and then rebuilds only if the mesh is
 * dirty.
 */
#include "engine/canvas/drawable.h"

#include "engine/base/log.h"
#include "engine/object/object.h"

namespace kio {
namespace {

std::uint64_t buildCount = 0;

}  // namespace

std::uint64_t Drawable::meshesBuilt() { return buildCount; }

void Drawable::SetColor(Color color) {
    if (bakesColor && color != color_) SetDirty();
    color_ = color;
}

const Mesh& Drawable::mesh() {
    CheckDirty();
    if (!dirty_) return mesh_;
    // Cleared before building, so a build that throws leaves an empty mesh and is not tried again
    // until something marks it dirty.
    dirty_ = false;
    ++buildCount;
    mesh_.Clear();
    try {
        PopulateMesh(mesh_);
        for (const std::uint32_t index : mesh_.indices) Check(index < mesh_.vertices.size(), "A mesh lacks a vertex");
    } catch (...) {
        Log::Exception(std::current_exception());
        mesh_.Clear();
    }
    meshBounds_ = mesh_.Bounds();
    return mesh_;
}

const Rect& Drawable::meshBounds() {
    // Called for its effect: it refreshes `meshBounds_`.
    mesh();
    return meshBounds_;
}

Rect Drawable::bounds() { return MeshToWorld().Bounds(meshBounds()); }

Affine Drawable::MeshToWorld() const { return object().worldMatrix(); }

bool Graphic::IsHit(Vec2 worldPoint) const {
    return raycastTarget && ContainsWorldPoint(object(), object().rect().Inset(raycastPadding), worldPoint);
}

void Graphic::PopulateMesh(Mesh& mesh) { mesh.AddQuad(object().rect(), {0, 1}, {1, 0}); }

void Graphic::CheckDirty() { Change(builtRect_, object().rect()); }

bool ContainsWorldPoint(const Object& object, const Rect& localRect, Vec2 worldPoint) {
    const Affine& toWorld = object.worldMatrix();
    // Invertibility is tested first, because an object scaled to nothing has no inverse to bring
    // the point into local units.
    return toWorld.invertible() && localRect.Contains(toWorld.Inverse().Point(worldPoint));
}

}  // namespace kio
