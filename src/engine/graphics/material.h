#pragma once

#include <cstdint>

#include "engine/math/color.h"

namespace kio {

enum class StencilCompare : std::uint8_t { Always, Equal, NotEqual };
enum class StencilOp : std::uint8_t { Keep, Replace, Zero };

/// A pixel is drawn where `reference` compares true with the stored value, both under `readMask`; `op` then changes
/// the stored bits under `writeMask`. Whatever changes the stencil leaves out its transparent pixels.
struct Stencil {
    std::uint8_t reference = 0;
    StencilCompare compare = StencilCompare::Always;
    StencilOp op = StencilOp::Keep;
    std::uint8_t readMask = 255;
    std::uint8_t writeMask = 255;
    /// False marks the stencil and shows nothing.
    bool writesColor = true;

    /// Passes only inside `depth` nested masks, each of which owns one bit from the lowest up.
    static constexpr Stencil InsideMasks(int depth) {
        const auto bits = static_cast<std::uint8_t>((1 << depth) - 1);
        return {.reference = bits, .compare = StencilCompare::Equal, .readMask = bits, .writeMask = 0};
    }

    constexpr bool used() const { return compare != StencilCompare::Always || op != StencilOp::Keep; }

    friend constexpr bool operator==(const Stencil&, const Stencil&) = default;
};

enum class Shading : std::uint8_t { Plain, Additive, Grey, Outline };

/// How a mesh is coloured. A plain value: copy it and change the copy.
struct Material {
    Shading shading = Shading::Plain;
    /// For `Shading::Outline`: the rim's colour, its width in canvas units, and in how many directions it is spread.
    Color outlineColor;
    float outlineWidth = 5;
    int outlineDirections = 16;
    Stencil stencil;

    static constexpr Material Additive() { return {.shading = Shading::Additive}; }
    static constexpr Material Grey() { return {.shading = Shading::Grey}; }
    static constexpr Material Outline(Color color, float width) { return {Shading::Outline, color, width}; }

    friend constexpr bool operator==(const Material&, const Material&) = default;
};

}  // namespace kio
