#pragma once

#include <vector>

#include "engine/text/layout/shaping.h"
#include "engine/text/text_format.h"

namespace kio {

// Every script shares the display face's line, so that a label keeps its place in any language. In ems.
inline constexpr float kCapitalHeight = 0.73f;
inline constexpr float kDescent = 0.235f;
inline constexpr float kAscent = kCapitalHeight + kDescent;

/// Lengths are in ems.
struct WrappedLine {
    int first = 0;
    /// Where the blanks at its end begin, and where they end.
    int contentEnd = 0;
    int end = 0;
    float width = 0;
    /// Of its largest character.
    float scale = 1;
    /// From the top of the text down to its baseline.
    float depth = 0;

    float bottom() const { return depth + kDescent * scale; }
};

struct WrappedText {
    std::vector<WrappedLine> lines;
    Vec2 size;
    bool splitsWord = false;

    bool FitsIn(Vec2 room) const;
};

/// Whether `length` stays within `room`, allowing for the rounding of a box that was sized from the same text.
inline bool FitsWithin(float length, float room) { return length <= room + 1e-3f; }

/// Breaks the text into lines no wider than `width` ems, where the format wraps.
WrappedText Wrap(const ShapedText& text, const TextFormat& format, float width);
/// As many lines as `Wrap` gives, but of about equal length: no last word is left alone under a full line.
WrappedText WrapEvenly(const ShapedText& text, const TextFormat& format, float width);

}  // namespace kio
