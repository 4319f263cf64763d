#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/affine.h"
#include "engine/render/draw_list.h"

namespace kio {

/// How one mesh is put into a picture.
struct MeshPlacement {
    Affine toWorld;
    /// Around the placed mesh, in world units.
    Rect bounds;
    /// For the triangles outside the mesh's own sections. Null is plain white.
    const Texture* texture = nullptr;
    Color tint;
    Shading shading = Shading::Plain;
    /// Draws only the mesh's shape, in the tint.
    bool silhouette = false;
    DrawState state;
};

/// Packs meshes into few draw calls without changing their order.
///
/// A software rasteriser samples every texture of a call for each of its pixels. So neighbours with different textures
/// share a call only while that wastes little: icons and labels do, backdrops and whole boards get their own.
class Batcher {
public:
    /// Empties the list, keeping its memory.
    void Begin(const Rect& view, Color background);
    void Add(const Mesh& mesh, const MeshPlacement& placement);
    /// The list is valid until the next `Begin`.
    const DrawList& Finish();

private:
    /// Consecutive triangles that are drawn alike.
    struct Run {
        DrawState state;
        const Texture* texture;
        std::uint8_t mode;
        bool opaque;
        /// Covered area, in views.
        float area;
        TexelDensity density;
        std::uint32_t firstIndex;
        std::uint32_t indexCount;
    };

    bool AppendVertices(const Mesh& mesh, const MeshPlacement& placement);
    void AppendRun(const Run& run);
    static DrawCall CallFor(const Run& run);
    static bool TryJoin(DrawCall& call, float callArea, const Run& run);

    DrawList list_;
    std::vector<Run> runs_;
};

}  // namespace kio
