/*
 * Fits a text into a box. The constructor caps, parses and shapes it once; the other methods are
 * const and work from that result, wrapping it in ems and multiplying by a font size only at the
 * end. LayOut picks the size by trial wraps, shortens the text if even that size is too large, and
 * hands over to Place, which aligns the lines and fills the layout one line at a time. Y grows
 * upwards, so the first line lies nearest to the top of the box.
 */
#include "engine/text/layout/typesetter.h"

#include <algorithm>
#include <optional>

#include "engine/text/layout/bidi.h"
#include "engine/text/layout/wrapping.h"
#include "engine/text/unicode.h"

namespace kio {
namespace {

constexpr char32_t kEllipsis = U'…';
// Each step halves the range of sizes: between 20 and 36, nine steps leave 16 / 512, about 0.03.
constexpr int kShrinkSteps = 9;

/// The share of the free room that lies left of the text, and above it.
Vec2 AlignmentShares(TextAlignment alignment) {
    // Relies on the alignments being numbered in rows of three, from the top left. Number 5 gives
    // (2, 1) / 2 = (1, 0.5): all the free room on the left, half of it above.
    const int index = static_cast<int>(alignment);
    return Vec2(index % 3, index / 3) / 2;
}

// The empty rectangle that a union starts from marks no place, so it is replaced and not joined.
Rect Union(const Rect& sofar, const Rect& next) { return sofar.empty() ? next : sofar.Union(next); }

/// How many characters lie before the first one that falls outside `room`.
int CountFitting(const ShapedText& text, const WrappedText& wrapped, Vec2 room) {
    for (const WrappedLine& line : wrapped.lines) {
        // The first line is exempt, so a box lower than one line is still judged by its width.
        if (line.first > 0 && !FitsWithin(line.bottom(), room.y)) return line.first;
        float used = 0;
        for (int i = line.first; i < line.contentEnd; ++i) {
            used += text.characters[i].advance;
            if (!FitsWithin(used, room.x)) return i;
        }
    }
    return static_cast<int>(text.characters.size());
}

void PlaceCharacter(const ShapedText& text, int index, float left, TextLayout& layout) {
    const ShapedCharacter& shaped = text.characters[index];
    const TextLine& line = layout.lines.back();
    TextCharacter& character = layout.characters[index];
    character = {.code = shaped.code,
                 .startsCluster = shaped.startsCluster,
                 .rightToLeft = text.bidiLevels[index] % 2 != 0,
                 .line = static_cast<int>(layout.lines.size()) - 1,
                 .baseline = line.baseline,
                 .box = {left, line.box.y, shaped.advance * layout.fontSize, line.box.height},
                 .tagColor = shaped.color};

    // Advances and offsets already contain the character's scale and take only the font size. The
    // ink of an image does not, so it needs both.
    const float size = shaped.scale * layout.fontSize;
    for (const ShapedGlyph& glyph : std::span(text.glyphs).subspan(shaped.firstGlyph, shaped.glyphCount)) {
        // The first glyph of every font is the one for the letters it lacks.
        if (glyph.font && glyph.id == 0) layout.lacksGlyphs = true;
        std::optional<GlyphImage> image = ImageOf(shaped, glyph);
        if (!image) layout.waitsForGlyphs = true;
        if (!image || !image->texture) continue;
        const Vec2 origin = Vec2(left, line.baseline) + glyph.offset * layout.fontSize;
        character.ink =
            Union(character.ink, Rect::FromCorners(origin + image->ink.min() * size, origin + image->ink.max() * size));
        layout.glyphs.push_back({index, std::move(*image), origin, size});
    }
    // Has to be decided before the next step, which gives a character without ink its box instead.
    // A space would otherwise count as visible.
    character.visible = !character.ink.empty();
    if (character.visible) layout.inkBounds = Union(layout.inkBounds, character.ink);

    const Rect ink = character.ink = character.visible ? character.ink : character.box;
    // The corners go clockwise from the bottom left.
    character.positions = {ink.min(), {ink.x, ink.yMax()}, ink.max(), {ink.xMax(), ink.y}};
}

void PlaceLine(const ShapedText& text, const WrappedLine& line, TextLayout& layout) {
    const Rect box = layout.lines.back().box;
    float left = box.x;
    // Visual order decides only where a character stands. It is stored under its reading index, so
    // callers can still go through the characters in reading order.
    for (const int offset : VisualOrder(std::span(text.bidiLevels).subspan(line.first, line.contentEnd - line.first))) {
        PlaceCharacter(text, line.first + offset, left, layout);
        left += layout.characters[line.first + offset].box.width;
    }

    // The blanks at its end hang outside the line, on the side that reading moves towards.
    float hanging = 0;
    for (int i = line.contentEnd; i < line.end; ++i) {
        const float advance = text.characters[i].advance * layout.fontSize;
        // With two blanks 5 wide, a line from 0 to 100 gets them at 100 and 105 if they read left
        // to right, and at -5 and -10 if they read right to left.
        PlaceCharacter(text, i, text.bidiLevels[i] % 2 ? box.x - hanging - advance : box.xMax() + hanging, layout);
        hanging += advance;
    }
}

}  // namespace

std::string_view Typesetter::Capped(std::string_view text, int limit) {
    // No character takes less than one byte, so a text with this few bytes needs no counting.
    if (std::ssize(text) <= limit) return text;
    int characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // UTF-8 continuation bytes have the form 10xxxxxx and start no character, so a cut never
        // falls inside one. With a limit of 2, "aéb" is cut at its fourth byte, where the third
        // character starts.
        const bool starts = (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
        if (starts && ++characters > limit) return text.substr(0, i);
    }
    return text;
}

Typesetter::Typesetter(std::string_view text, TextFormat format, float sideMargin)
    : format_(std::move(format)), sideMargin_(sideMargin) {
    const std::string_view read =
        Capped(text, !format_.wraps && format_.ellipsis ? kMaxCharactersOnOneLine : kMaxCharacters);
    StyledText styled = format_.richText ? ParseMarkup(read) : ParsePlainText(read);
    // What lies past the cap is shown to be missing.
    if (read.size() < text.size()) {
        // The added character takes the scale and colour of the last one read, or the defaults if
        // tags were all there was.
        const StyledCharacter last = styled.characters.empty() ? StyledCharacter() : styled.characters.back();
        styled.characters.push_back({kEllipsis, last.scale, last.color});
    }
    shaped_ = Shape(styled.characters, format_.language, format_.rightToLeft);
    links_ = std::move(styled.links);
}

Vec2 Typesetter::Measure(float width) const {
    if (shaped_.characters.empty() || format_.fontSize <= 0) return {};
    // Room takes the margins off the width, and the result gets them back. At size 20 with margins
    // of 0.1, a width of 200 leaves 9.8 ems; a text 5 ems wide then measures 5.2 * 20 = 104.
    const WrappedText wrapped = Wrap(shaped_, format_, Room({width, 0}, format_.fontSize).x);
    return (wrapped.size + Vec2(2 * sideMargin_, 0)) * format_.fontSize;
}

TextLayout Typesetter::LayOut(const Rect& box, float largest) const {
    if (shaped_.characters.empty() || format_.fontSize <= 0) return {.fontSize = format_.fontSize};
    const float smallest = format_.minFontSize > 0 ? std::min(format_.minFontSize, format_.fontSize) : format_.fontSize;
    // The smallest size wins over `largest`: with a minimum of 12 and a `largest` of 10, the size
    // is 12. Without a minimum, the smallest is the full size, and `largest` changes nothing.
    const float fontSize = std::max(std::min(LargestFittingSize(box.size()), largest), smallest);
    // Tested again because the search may return a size that fits nowhere, and `largest` may have
    // changed it.
    if (Fits(box.size(), fontSize)) return Place(shaped_, box, fontSize);

    TextLayout layout = Place(format_.ellipsis ? Shortened(Room(box.size(), fontSize)) : shaped_, box, fontSize);
    layout.overflows = true;
    return layout;
}

float Typesetter::FittingSize(Vec2 box) const {
    return shaped_.characters.empty() || format_.fontSize <= 0 ? format_.fontSize : LargestFittingSize(box);
}

Vec2 Typesetter::Room(Vec2 box, float fontSize) const {
    // Divides by the font size, which the public methods have checked to be above zero.
    return {box.x > 0 ? box.x / fontSize - 2 * sideMargin_ : INFINITY, box.y > 0 ? box.y / fontSize : INFINITY};
}

bool Typesetter::Fits(Vec2 box, float fontSize) const {
    const Vec2 room = Room(box, fontSize);
    const WrappedText wrapped = Wrap(shaped_, format_, room.x);
    // A size that splits a word counts as too large, so a text shrinks before its words are
    // broken.
    return wrapped.FitsIn(room) && !wrapped.splitsWord;
}

float Typesetter::LargestFittingSize(Vec2 box) const {
    // A bisection: `tooLarge` never fits, and `smaller` is the minimum or a size that did fit.
    // Between 18 and 36 it tries 27 and, if that fits, 31.5. If nothing fits, the minimum comes
    // back untested.
    float tooLarge = format_.fontSize;
    float smaller = format_.minFontSize;
    if (smaller <= 0 || smaller >= tooLarge || Fits(box, tooLarge)) return tooLarge;
    for (int step = 0; step < kShrinkSteps; ++step) {
        const float middle = (smaller + tooLarge) / 2;
        (Fits(box, middle) ? smaller : tooLarge) = middle;
    }
    return smaller;
}

ShapedText Typesetter::Shortened(Vec2 room) const {
    const std::vector<ShapedCharacter>& all = shaped_.characters;
    const int fitting = CountFitting(shaped_, Wrap(shaped_, format_, room.x), room);
    // Happens when the size was refused only for splitting a word. Past this point `fitting` is a
    // valid index, which the loops below depend on.
    if (fitting == std::ssize(all)) return shaped_;

    // Cutting changes the shapes of joined letters, so each try is shaped again.
    const auto cut = [&](int kept) -> std::optional<ShapedText> {
        std::vector<StyledCharacter> characters(all.begin(), all.begin() + kept);
        const StyledCharacter& last = all[std::max(kept - 1, 0)];
        characters.push_back({kEllipsis, last.scale, last.color});
        ShapedText text = Shape(characters, format_.language, format_.rightToLeft);
        // The ellipsis has index `kept`, so it fits only if more than `kept` characters do.
        // Keeping nothing is accepted in any box, which is what ends the last loop.
        if (kept == 0 || CountFitting(text, Wrap(text, format_, room.x), room) > kept) return text;
        return std::nullopt;
    };
    // The character that would stand right before the ellipsis.
    const auto after = [&](int kept) { return kept > 0 ? all[kept - 1].code : U' '; };
    // After the last whole word, where one ends in the longer half of what fits.
    if (format_.cutsAtWord) {
        // If 12 characters of "Hello big world" fit, the cuts tried go from 12 down to 7. The one
        // at 9 is the first before a space and after a letter, and gives "Hello big…".
        for (int kept = fitting; kept > fitting / 2; --kept) {
            if (!Unicode::IsSpace(all[kept].code) || Unicode::IsSpace(after(kept))) continue;
            if (std::optional<ShapedText> text = cut(kept)) return std::move(*text);
        }
    }
    for (int kept = fitting;; --kept) {
        // A cut must not divide a cluster, nor leave the ellipsis behind a space or a line break.
        const bool cleanCut = kept == 0 || (all[kept].startsCluster && !Unicode::IsSpace(after(kept)) &&
                                            !Unicode::IsControl(after(kept)));
        if (!cleanCut) continue;
        if (std::optional<ShapedText> text = cut(kept)) return std::move(*text);
    }
}

TextLayout Typesetter::Place(const ShapedText& text, const Rect& box, float fontSize) const {
    const Vec2 shares = AlignmentShares(format_.alignment);
    const float room = Room(box.size(), fontSize).x;
    // Evening out keeps the number of lines and adds no height beyond rounding, so what was found
    // to fit with Wrap still fits.
    const WrappedText wrapped = shares.x == 0.5f ? WrapEvenly(text, format_, room) : Wrap(text, format_, room);
    const float margin = sideMargin_ * fontSize;
    TextLayout layout{.links = links_, .fontSize = fontSize, .size = wrapped.size * fontSize + Vec2(2 * margin, 0)};
    layout.characters.resize(text.characters.size());
    layout.glyphs.reserve(text.glyphs.size());

    // A right-to-left text at the left of its box stays there, but its lines begin one below the other.
    const bool flushRight = shares.x == 0 && !text.bidiLevels.empty() && text.bidiLevels.front() % 2 != 0;
    // The free room may be negative. A centred text of 140 in a box of 100 starts 20 above it and
    // ends 20 below.
    const float top = box.yMax() - (box.height - layout.size.y) * shares.y;
    int count = static_cast<int>(text.characters.size());
    for (const WrappedLine& line : wrapped.lines) {
        const float width = line.width * fontSize;
        // In the flush case a line of 60 in a text 100 wide is moved right by 40.
        const float indent =
            flushRight ? wrapped.size.x * fontSize - width : (box.width - 2 * margin - width) * shares.x;
        const float left = box.x + margin + indent;
        const Rect lineBox{left, top - line.bottom() * fontSize, width, (kAscent + kDescent) * line.scale * fontSize};
        // Lines wholly below the box are not laid out, so that an overflowing text costs what can be seen.
        if (box.height > 0 && !layout.lines.empty() && lineBox.yMax() < box.y) {
            count = line.first;
            layout.characters.resize(count);
            layout.overflows = true;
            break;
        }
        // Comes before PlaceLine, which takes the box and baseline from the last line in the list.
        layout.lines.push_back({line.first, line.end - line.first, top - line.depth * fontSize, lineBox});
        PlaceLine(text, line, layout);
    }

    // A shortened or bounded text has lost the ends of its links.
    for (TextLink& link : layout.links) {
        // The start is limited first, so the length cannot turn negative. With 10 characters left,
        // a link of 5 from 8 keeps 2, and one that began at 12 becomes empty at 10.
        link.firstCharacter = std::min(link.firstCharacter, count);
        link.characterCount = std::min(link.characterCount, count - link.firstCharacter);
    }
    return layout;
}

}  // namespace kio
