#pragma once

#include <optional>
#include <string>

#include "engine/math/color.h"

namespace kio {

enum class TextAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// How a text is arranged in its box. A line is 1.2 font sizes tall, with the capitals centred in it.
struct TextFormat {
    float fontSize = 36;
    /// The text shrinks as far as this to fit its box without splitting a word; 0 never shrinks.
    float minFontSize = 0;
    TextAlignment alignment = TextAlignment::Center;
    bool wraps = true;
    /// What does not fit even after shrinking is cut off with "…".
    bool ellipsis = false;
    /// That cut comes after the last whole word that fits, unless it would lose more than half of what fits.
    bool cutsAtWord = false;
    /// Added between lines, in font sizes.
    float lineSpacing = 0.05f;
    /// False shows tags as they stand.
    bool richText = true;
    /// A tag such as "ja", "ko" or "zh-Hant": it chooses the regional shapes of Han characters.
    std::string language;
    /// The direction of a paragraph that mixes both; any other follows its letters. Texts are always given in
    /// reading order, and never shaped or reversed beforehand.
    bool rightToLeft = false;

    friend bool operator==(const TextFormat&, const TextFormat&) = default;
};

/// Multiplies the colour of the letters, from the baseline up to the top of the capitals.
struct TextGradient {
    Color top;
    Color bottom;

    friend bool operator==(const TextGradient&, const TextGradient&) = default;
};

/// How letters are dressed. Lengths are in font sizes, so a look suits any size. Unlike looks share a draw call.
struct TextLook {
    /// Up to 0.2, together with half of `shadowSoftness`.
    float outlineWidth = 0;
    Color outlineColor = kBlack;
    /// The shadow has the shape of the outlined letters.
    Color shadowColor = kClear;
    Vec2 shadowOffset{0, -0.06f};
    float shadowSoftness = 0;
    std::optional<TextGradient> gradient;

    friend bool operator==(const TextLook&, const TextLook&) = default;
};

}  // namespace kio
