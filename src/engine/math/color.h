/*
 * Holds colours in two forms: floats for arithmetic and bytes for storage. The arithmetic does not
 * clamp, so a sum may leave 0 to 1 until the conversion to bytes brings it back.
 */
#pragma once

#include <cmath>
#include <cstdint>

#include "engine/math/vector.h"

namespace kio {

/// Red, green, blue and alpha from 0 to 1, not premultiplied. Opaque white by default.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// From 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        // Bits above the lowest 24 are ignored. 0xFF8000 gives 1, 128 / 255 (about 0.502) and 0.
        return {(rgb >> 16 & 255) / 255.f, (rgb >> 8 & 255) / 255.f, (rgb & 255) / 255.f, alpha};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    friend constexpr Color operator+(Color p, Color q) { return {p.r + q.r, p.g + q.g, p.b + q.b, p.a + q.a}; }
    friend constexpr Color operator-(Color p, Color q) { return {p.r - q.r, p.g - q.g, p.b - q.b, p.a - q.a}; }
    friend constexpr Color operator*(Color p, Color q) { return {p.r * q.r, p.g * q.g, p.b * q.b, p.a * q.a}; }
    // Scales alpha too; `WithAlpha` changes alpha alone. With the sum and difference above, this
    // is what `Lerp` needs to blend colours.
    friend constexpr Color operator*(Color p, float s) { return {p.r * s, p.g * s, p.b * s, p.a * s}; }
    friend constexpr bool operator==(Color, Color) = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

/// A colour as vertices and pixels store it.
struct Color32 {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha = 255)
        : r(red), g(green), b(blue), a(alpha) {}
    /// Clamps, and rounds to nearest with ties to even.
    Color32(Color color) : r(ToByte(color.r)), g(ToByte(color.g)), b(ToByte(color.b)), a(ToByte(color.a)) {}

    constexpr Color ToColor() const { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }

    friend constexpr bool operator==(Color32, Color32) = default;

private:
    // Clamping comes first because a value past 255 would not fit the byte. 0.5 becomes 127.5 and
    // rounds to 128; NaN fails the first comparison in `Clamp01` and becomes 0.
    static std::uint8_t ToByte(float channel) { return static_cast<std::uint8_t>(std::lrint(Clamp01(channel) * 255)); }
};

}  // namespace kio
