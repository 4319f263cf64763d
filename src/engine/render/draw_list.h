#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"

namespace kio {

inline constexpr int kMaxTexturesPerCall = 4;

/// The bits of `Vertex::mode`.
namespace VertexMode {
/// The low bits choose one of the call's textures, or none.
inline constexpr std::uint8_t kSlotBits = 7;
inline constexpr std::uint8_t kNoTexture = 7;
inline constexpr std::uint8_t kAdditive = 8;
inline constexpr std::uint8_t kGrey = 16;
inline constexpr std::uint8_t kDistanceField = 32;
}  // namespace VertexMode

/// What two meshes must have in common to share a draw call.
struct DrawState {
    Stencil stencil;
    /// In world units.
    std::optional<Rect> clip;
    /// Pixels with less alpha are left out. Only masks pay for this test.
    float alphaCutoff = 0;

    friend bool operator==(const DrawState&, const DrawState&) = default;
};

/// The least and the most texels that fall on one square world unit.
struct TexelDensity {
    float least = std::numeric_limits<float>::max();
    float most = 0;

    void Include(TexelDensity other) { *this = {std::min(least, other.least), std::max(most, other.most)}; }
};

struct DrawCall {
    DrawState state;
    std::array<const Texture*, kMaxTexturesPerCall> textures{};
    std::array<TexelDensity, kMaxTexturesPerCall> densities{};
    int textureCount = 0;
    /// Vertices differ in texture or shading, so the cheapest shader will not do.
    bool mixed = false;
    /// Nothing in it is translucent.
    bool opaque = false;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

/// One picture as plain data, back to front, in world units. It borrows its textures: draw it before the scene changes.
struct DrawList {
    /// The part of the world that fills the target.
    Rect view;
    Color background = kBlack;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<DrawCall> calls;
};

}  // namespace kio
