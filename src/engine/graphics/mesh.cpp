/*
 * Collects vertices, triangle indices and the sections that tie indices to a texture. A section
 * starts at the index count of its moment, so a texture has to be chosen before the quads that use
 * it.
 */
#include "engine/graphics/mesh.h"

#include <algorithm>

namespace kio {

void Mesh::Clear() {
    vertices.clear();
    indices.clear();
    sections.clear();
}

void Mesh::UseTexture(const TexturePtr& texture, bool distanceField) {
    // Asking again for the current texture adds nothing, so its quads stay in one section.
    if (!sections.empty() && sections.back().texture == texture && sections.back().distanceField == distanceField)
        return;
    sections.push_back({static_cast<std::uint32_t>(indices.size()), texture, distanceField});
}

void Mesh::AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c, d});
    // Two triangles share the diagonal from a to c. With four vertices already present, they are
    // 4, 5, 6 and 6, 7, 4.
    indices.insert(indices.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
}

void Mesh::AddQuad(const Rect& rect, Vec2 uvBottomLeft, Vec2 uvTopRight, Color32 color) {
    AddQuad({rect.min(), uvBottomLeft, color}, {{rect.x, rect.yMax()}, {uvBottomLeft.x, uvTopRight.y}, color},
            {rect.max(), uvTopRight, color}, {{rect.xMax(), rect.y}, {uvTopRight.x, uvBottomLeft.y}, color});
}

Rect Mesh::Bounds() const {
    if (vertices.empty()) return {};
    // Starting from a vertex, not from zero, keeps the origin out of the bounds of a mesh that
    // lies away from it.
    Vec2 min = vertices.front().position;
    Vec2 max = min;
    for (const Vertex& vertex : vertices) {
        min = {std::min(min.x, vertex.position.x), std::min(min.y, vertex.position.y)};
        max = {std::max(max.x, vertex.position.x), std::max(max.y, vertex.position.y)};
    }
    return Rect::FromCorners(min, max);
}

}  // namespace kio
