/*
 * Breaks shaped text into lines by adding up advances in ems. Wrap fills each line as far as it
 * goes and stacks it under the ones before; WrapEvenly repeats Wrap at narrower widths and keeps
 * the narrowest result that is no worse.
 */
#include "engine/text/layout/wrapping.h"

#include <algorithm>

#include "engine/text/unicode.h"

namespace kio {
namespace {

constexpr int kEveningSteps = 6;

bool IsBlank(const ShapedCharacter& character) { return Unicode::IsSpace(character.code) || character.code == '\n'; }

/// Where the line that begins at `first` ends. It always takes at least one cluster; blanks may hang over its edge.
int FindLineEnd(const std::vector<ShapedCharacter>& characters, int first, float width, bool& splitsWord) {
    const int count = static_cast<int>(characters.size());
    // Equal to `first` as long as the line has no place to break.
    int lastBreak = first;
    float used = 0;
    for (int i = first; i < count; ++i) {
        const ShapedCharacter& character = characters[i];
        if (character.code == '\n') return i + 1;
        if (character.mayStartLine) lastBreak = i;
        used += character.advance;
        // At width 5, with advances of 1, "ab cdefg" overflows at "e" and goes back to the break
        // before "c".
        if (i == first || FitsWithin(used, width) || IsBlank(character) || !character.startsCluster) continue;
        if (lastBreak > first) return lastBreak;
        splitsWord = true;
        return i;
    }
    return count;
}

}  // namespace

bool WrappedText::FitsIn(Vec2 room) const { return FitsWithin(size.x, room.x) && FitsWithin(size.y, room.y); }

WrappedText Wrap(const ShapedText& text, const TextFormat& format, float width) {
    const std::vector<ShapedCharacter>& characters = text.characters;
    WrappedText wrapped;
    for (int first = 0; first < std::ssize(characters);) {
        // Starts at 0 so that small characters can make a low line.
        WrappedLine line{.first = first, .scale = 0};
        line.end = FindLineEnd(characters, first, format.wraps ? width : INFINITY, wrapped.splitsWord);
        line.contentEnd = line.end;
        while (line.contentEnd > first && IsBlank(characters[line.contentEnd - 1])) --line.contentEnd;

        float leading = 0;
        // Blanks add no width but do count for scale and leading, so an empty line keeps its
        // height.
        for (int i = first; i < line.end; ++i) {
            if (i < line.contentEnd) line.width += characters[i].advance;
            line.scale = std::max(line.scale, characters[i].scale);
            leading = std::max(leading, characters[i].leading);
        }
        // With a scale of 1 and no spacing or leading, the baselines lie at 0.965 and 2.165 and
        // the bottoms at 1.2 and 2.4.
        const float top = first == 0 ? 0 : wrapped.size.y + format.lineSpacing + leading;
        line.depth = top + kAscent * line.scale;
        wrapped.size = {std::max(wrapped.size.x, line.width), line.bottom()};
        wrapped.lines.push_back(line);
        first = line.end;
    }
    return wrapped;
}

WrappedText WrapEvenly(const ShapedText& text, const TextFormat& format, float width) {
    WrappedText best = Wrap(text, format, width);
    if (best.lines.size() < 2 || best.splitsWord || !format.wraps) return best;
    // From a width of 10 it tries 7.5; if the widest line is then 7, it goes on with 6.
    float tooNarrow = best.size.x / 2;
    for (int step = 0; step < kEveningSteps; ++step) {
        const float middle = (tooNarrow + best.size.x) / 2;
        WrappedText tried = Wrap(text, format, middle);
        // Regrouping large characters can add height even when the number of lines stays the same.
        if (tried.lines.size() == best.lines.size() && !tried.splitsWord && FitsWithin(tried.size.y, best.size.y)) {
            best = std::move(tried);
        } else {
            tooNarrow = middle;
        }
    }
    return best;
}

}  // namespace kio
