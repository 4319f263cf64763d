#pragma once

#include <cstdint>
#include <vector>

#include "engine/graphics/texture.h"

namespace kio {

/// How a distance field is turned into a shape. Levels are texel values: 255 is deepest inside, 0 farthest outside.
/// Edges are smoothed over one screen pixel at any scale.
struct FieldLevels {
    /// The face covers everything above this level.
    std::uint8_t face = 128;
    /// The outline covers everything above this level, behind the face.
    std::uint8_t outline = 128;
    /// Blurs both edges over this many levels, for shadows and glows.
    std::uint8_t softness = 0;
};

struct Vertex {
    Vec2 position;
    Vec2 uv;
    Color32 color;
    /// With `field`, read only in a distance-field section. They travel here so that unlike labels share a draw call.
    Color32 outlineColor{0, 0, 0, 0};
    FieldLevels field;
    /// Written by the batcher.
    std::uint8_t mode = 0;
};

/// Triangles of either winding, drawn in the order of their indices.
struct Mesh {
    /// The triangles from `firstIndex` up to the next section have a texture of their own. Sections share no vertex.
    struct Section {
        std::uint32_t firstIndex = 0;
        TexturePtr texture;
        /// The texture's only channel (or its alpha) is a distance field.
        bool distanceField = false;
    };

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    /// Triangles before the first section take the texture of whatever draws the mesh.
    std::vector<Section> sections;

    /// Keeps the memory.
    void Clear();
    /// The triangles added from now on use `texture`.
    void UseTexture(const TexturePtr& texture, bool distanceField = false);
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) { indices.insert(indices.end(), {a, b, c}); }
    /// The corners in order around the quad.
    void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
    /// Adds the corners bottom left, top left, top right, bottom right.
    void AddQuad(const Rect& rect, Vec2 uvBottomLeft, Vec2 uvTopRight, Color32 color = {});

    Rect Bounds() const;
};

}  // namespace kio
