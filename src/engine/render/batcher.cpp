/*
 * Gathers meshes into one list of vertices, indices and draw calls, trading fewer calls against
 * costlier shading. `Begin` empties the list, `Add` appends world-space vertices and cuts each
 * mesh into runs of one texture and mode, and `Finish` joins neighbouring runs into calls with
 * several textures. Runs keep the order in which they were added, so what overlaps is drawn in
 * that order. The list belongs to the batcher, and the next `Begin` clears it.
 */
#include "engine/render/batcher.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kio {
namespace {

/// The wasted shading that is worth one draw call less, in texture samples over the whole view.
constexpr float kCostOfCall = 0.2f;
/// An opaque mesh of this many views or more is worth a call of its own, to be drawn without blending.
constexpr float kLargeArea = 0.25f;

/// The shading cost of one pixel, in texture samples.
float PixelCost(const DrawCall& call) { return static_cast<float>(call.textureCount) + (call.mixed ? 0.5f : 0); }

// Returns `textureCount` for a texture that the call does not hold, which `TryJoin` reads as "not
// there yet".
int SlotOf(const DrawCall& call, const Texture* texture) {
    const auto first = call.textures.begin();
    return static_cast<int>(std::find(first, first + call.textureCount, texture) - first);
}

/// The first triangle speaks for a sprite, plain or sliced. A larger mesh may hold any density.
TexelDensity DensityOf(const Mesh& mesh, const MeshPlacement& placement, const Texture* texture) {
    constexpr TexelDensity kUnknown{0, std::numeric_limits<float>::max()};
    constexpr std::size_t kSlicedVertices = 16;
    // Unknown spans the whole range from 0 up, so including it in a call's density rules nothing
    // out.
    if (!texture || !mesh.sections.empty() || mesh.vertices.size() > kSlicedVertices) return kUnknown;
    // Relies on `Add` having turned away meshes with fewer than three indices.
    const Vertex& a = mesh.vertices[mesh.indices[0]];
    const Vertex& b = mesh.vertices[mesh.indices[1]];
    const Vertex& c = mesh.vertices[mesh.indices[2]];
    const float scale = Cross(placement.toWorld.xAxis, placement.toWorld.yAxis);
    const float area = Cross(b.position - a.position, c.position - a.position) * scale;
    if (area == 0) return kUnknown;
    // Texels for each unit of world area: a 64 by 64 picture filling a 32 by 32 square gives 4096
    // / 1024 = 4. The absolute value covers mirrored meshes, and the check above keeps a collapsed
    // one from dividing by zero.
    const float density = std::abs(Cross(b.uv - a.uv, c.uv - a.uv) * texture->width * texture->height / area);
    return {density, density};
}

std::uint8_t ModeOf(Shading shading) {
    if (shading == Shading::Additive) return VertexMode::kAdditive;
    return shading == Shading::Grey ? VertexMode::kGrey : 0;
}

std::uint8_t Scale(std::uint8_t channel, std::uint8_t by) {
    // Adding 127 rounds to the nearest value, and scaling by 255 leaves a channel unchanged.
    return static_cast<std::uint8_t>((channel * by + 127) / 255);
}

}  // namespace

void Batcher::Begin(const Rect& view, Color background) {
    list_.view = view;
    list_.background = background;
    list_.vertices.clear();
    list_.indices.clear();
    list_.calls.clear();
    runs_.clear();
}

/// Returns whether all of them are opaque.
bool Batcher::AppendVertices(const Mesh& mesh, const MeshPlacement& placement) {
    const std::size_t first = list_.vertices.size();
    list_.vertices.insert(list_.vertices.end(), mesh.vertices.begin(), mesh.vertices.end());

    const Affine toWorld = placement.toWorld;
    const bool tinted = placement.tint != kWhite || placement.silhouette;
    const Color32 tint = tinted ? Color32(placement.tint) : Color32();
    std::uint8_t alphaBits = 255;
    for (auto vertex = list_.vertices.begin() + first; vertex != list_.vertices.end(); ++vertex) {
        vertex->position = toWorld.Point(vertex->position);
        if (tinted) {
            // A silhouette drops the vertex's own colour but keeps its alpha, so the tint alone
            // decides the colour.
            const Color32 own = placement.silhouette ? Color32(255, 255, 255, vertex->color.a) : vertex->color;
            vertex->color = {Scale(own.r, tint.r), Scale(own.g, tint.g), Scale(own.b, tint.b), Scale(own.a, tint.a)};
            vertex->outlineColor.a = Scale(vertex->outlineColor.a, tint.a);
        }
        // The bits stay at 255 only if every alpha is 255; a single 254 clears the lowest bit for
        // good.
        alphaBits &= vertex->color.a;
    }
    return alphaBits == 255;
}

void Batcher::Add(const Mesh& mesh, const MeshPlacement& placement) {
    if (mesh.indices.size() < 3) return;
    // Taken before the vertices are appended, since the mesh's indices count from its own first
    // vertex: with 100 vertices in the list, index 2 becomes 102.
    const auto firstVertex = static_cast<std::uint32_t>(list_.vertices.size());
    const auto firstIndex = static_cast<std::uint32_t>(list_.indices.size());
    const auto indexCount = static_cast<std::uint32_t>(mesh.indices.size());
    const bool solid = AppendVertices(mesh, placement);
    for (const std::uint32_t index : mesh.indices) list_.indices.push_back(firstVertex + index);

    const Rect seen = placement.bounds.Intersection(list_.view);
    // The part of the view that the visible bounds cover: 960 by 540 in a view of 1920 by 1080 is
    // 0.25.
    const float area = seen.empty() ? 0 : seen.width * seen.height / (list_.view.width * list_.view.height);
    const auto addPart = [&](std::uint32_t from, std::uint32_t to, const Texture* texture, bool distanceField) {
        if (from >= to) return;
        // Alpha read as a distance field is the picture's shape.
        const bool field = distanceField || placement.silhouette;
        const std::uint8_t mode = ModeOf(placement.shading) | (field ? VertexMode::kDistanceField : 0);
        // Tests the area of the whole mesh, not of the part. One vertex that is not fully opaque,
        // or any mode at all, rules it out.
        const bool opaque = solid && mode == 0 && area >= kLargeArea && (!texture || texture->opaque);
        // An estimate by index count: a part with 6 of 24 indices is charged a quarter of the
        // area.
        const float share = static_cast<float>(to - from) / static_cast<float>(indexCount);
        AppendRun({placement.state, texture, mode, opaque, area * share, DensityOf(mesh, placement, texture),
                   firstIndex + from, to - from});
    };

    const auto& sections = mesh.sections;
    const auto startOf = [&](std::size_t i) { return i < sections.size() ? sections[i].firstIndex : indexCount; };
    // Indices before the first section use the placement's texture. Without sections that is the
    // whole mesh, since `startOf(0)` is then the index count.
    addPart(0, startOf(0), placement.texture, false);
    for (std::size_t i = 0; i < sections.size(); ++i) {
        addPart(startOf(i), startOf(i + 1), sections[i].texture.get(), sections[i].distanceField);
    }
}

void Batcher::AppendRun(const Run& run) {
    // Only the latest run can grow. Its indices end where the new ones begin, so a larger count
    // covers both, and nothing drawn in between changes its order.
    Run* last = runs_.empty() ? nullptr : &runs_.back();
    if (last && last->texture == run.texture && last->mode == run.mode && last->opaque == run.opaque &&
        last->state == run.state) {
        last->area += run.area;
        last->density.Include(run.density);
        last->indexCount += run.indexCount;
    } else {
        runs_.push_back(run);
    }
}

DrawCall Batcher::CallFor(const Run& run) {
    return {.state = run.state,
            .textures = {run.texture},
            .textureCount = run.texture ? 1 : 0,
            .mixed = (run.mode & ~VertexMode::kAdditive) != 0,
            .opaque = run.opaque,
            .firstIndex = run.firstIndex,
            .indexCount = run.indexCount};
}

bool Batcher::TryJoin(DrawCall& call, float callArea, const Run& run) {
    if (call.opaque != run.opaque || call.state != run.state) return false;

    const DrawCall alone = CallFor(run);
    DrawCall joined = call;
    if (run.texture && SlotOf(call, run.texture) == call.textureCount) {
        if (call.textureCount == kMaxTexturesPerCall) return false;
        joined.textures[joined.textureCount++] = run.texture;
    }
    // A call stays unmixed only while everything in it uses the texture in slot 0, or none at all,
    // with no mode beyond additive.
    joined.mixed = call.mixed || alone.mixed || call.textures[0] != run.texture;
    joined.indexCount += run.indexCount;

    const float cost = PixelCost(joined);
    // Both sides pay for the dearer pixels. Joining two plain runs with different textures raises
    // the cost from 1 to 2.5: areas of 0.05 and 0.02 waste 0.105 and are joined, while 0.5 and 0.1
    // waste 0.9 and stay apart.
    if ((cost - PixelCost(call)) * callArea + (cost - PixelCost(alone)) * run.area > kCostOfCall) return false;
    // Written only on success, so a refused run leaves the call as it was.
    call = joined;
    return true;
}

const DrawList& Batcher::Finish() {
    float callArea = 0;
    for (const Run& run : runs_) {
        if (list_.calls.empty() || !TryJoin(list_.calls.back(), callArea, run)) {
            list_.calls.push_back(CallFor(run));
            callArea = 0;
        }
        callArea += run.area;

        // The slot is known only once the run has its call. Textures are only ever added at the
        // end, so slots given to earlier runs stay valid.
        const int slot = run.texture ? SlotOf(list_.calls.back(), run.texture) : VertexMode::kNoTexture;
        if (run.texture) list_.calls.back().densities[slot].Include(run.density);
        const auto mode = static_cast<std::uint8_t>(run.mode | slot);
        // A mode of 0 is not written, which counts on vertices arriving with 0.
        if (mode == 0) continue;
        for (std::uint32_t i = run.firstIndex; i < run.firstIndex + run.indexCount; ++i) {
            // The mode is held by the vertex, so sections with different textures must not share
            // vertices: the later run would overwrite the earlier one's slot.
            list_.vertices[list_.indices[i]].mode = mode;
        }
    }
    runs_.clear();
    return list_;
}

}  // namespace kio
