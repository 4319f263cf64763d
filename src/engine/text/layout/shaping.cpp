/*
 * Turns styled characters into positioned glyphs with HarfBuzz. Shape finds the bidi levels, cuts
 * the text into runs of equal font, script, level and scale, and has one Shaper append the glyphs
 * of each run to a shared list. A character keeps its index through all of this, so codes, levels,
 * line breaks and HarfBuzz's clusters are matched by number. ImageOf comes later and needs a glyph
 * together with the character that owns it.
 */
#include "engine/text/layout/shaping.h"

#include <hb.h>

#include <algorithm>
#include <memory>

#include "engine/text/fonts/font.h"
#include "engine/text/fonts/fonts.h"
#include "engine/text/layout/bidi.h"
#include "engine/text/layout/line_breaks.h"
#include "engine/text/unicode.h"

namespace kio {
namespace {

// A sprite is a little taller than the capitals, and centred on them.
constexpr float kSpriteHeight = 1.1f;
// Half the height is 0.55, and -0.185 + 0.55 = 0.365 is the middle of capitals 0.73 ems tall. A
// new height needs a new bottom.
constexpr float kSpriteBottom = -0.185f;
constexpr float kSpriteBearing = 0.06f;

// The width follows from the sprite's proportions: 64 by 32 gives 1.1 * 2 = 2.2 ems.
Rect SpriteInk(const SpriteData& sprite) {
    return {kSpriteBearing, kSpriteBottom, kSpriteHeight * sprite.size.x / sprite.size.y, kSpriteHeight};
}

/// What the characters that are shaped together have in common.
struct Run {
    /// Null for sprites and control characters.
    Font* font = nullptr;
    hb_script_t script = HB_SCRIPT_COMMON;
    std::int8_t level = 0;
    // Compared like the rest, because ShapeRun applies a single scale to the whole run.
    float scale = 1;

    friend bool operator==(const Run&, const Run&) = default;
};

bool Has(const Font& font, char32_t code) {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(font.shaper(), code, &glyph);
}

Run RunOf(const ShapedCharacter& character, std::int8_t level, const Run& previous, std::string_view language) {
    const char32_t code = character.code == '\t' ? ' ' : character.code;
    // Sprites and control characters all give the same empty run, so neighbours among them are
    // handled together, and they end the run of letters before them.
    if (character.sprite || Unicode::IsControl(code)) return {};

    const hb_script_t script = hb_unicode_script(hb_unicode_funcs_get_default(), code);
    // A mark stays in the font before it if that font has it, since HarfBuzz can only attach it to
    // its letter within one run.
    const bool attaches =
        previous.font && (Unicode::IsFormatting(code) || (script == HB_SCRIPT_INHERITED && Has(*previous.font, code)));
    Font* font = attaches ? previous.font : &Fonts::For(code, language);
    // Spaces and punctuation in the same font take the script before them, so "one, two" is one
    // Latin run instead of three.
    const bool borrowsScript = (script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED) && font == previous.font;
    return {font, borrowsScript ? previous.script : script, level, character.scale};
}

class Shaper {
public:
    Shaper(ShapedText& text, std::u32string_view codes, std::string_view language)
        : text_(text), codes_(codes.begin(), codes.end()), language_(language) {
        std::replace(codes_.begin(), codes_.end(), '\t', ' ');
    }

    void ShapeRun(const Run& run, int first, int count) {
        if (!run.font) {
            for (int i = first; i < first + count; ++i) AddUnlettered(text_.characters[i]);
            return;
        }
        hb_buffer_t* buffer = buffer_.get();
        hb_buffer_clear_contents(buffer);
        // The whole text is passed with the run marked inside it. Letters at the run's edges can
        // then take the shapes their neighbours call for, and cluster numbers count from the start
        // of the text, which makes them indices into its characters.
        hb_buffer_add_utf32(buffer, codes_.data(), static_cast<int>(codes_.size()), first, count);
        hb_buffer_set_direction(buffer, run.level % 2 ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
        hb_buffer_set_script(buffer, run.script);
        hb_buffer_set_language(buffer, hb_language_from_string(language_.data(), static_cast<int>(language_.size())));

        // Without the optional Latin ligatures, each letter can be animated and edited by itself.
        const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
        hb_shape(run.font->shaper(), buffer, &noLigatures, run.script == HB_SCRIPT_LATIN ? 1 : 0);

        unsigned glyphCount = 0;
        const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &glyphCount);
        const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
        // Advances and offsets take in the character's scale here, so later only the font size is
        // multiplied in.
        const float toEms = run.scale / Font::kUnitsPerEm;
        for (unsigned i = 0; i < glyphCount; ++i) {
            ShapedCharacter& character = text_.characters[infos[i].cluster];
            character.leading = run.font->tuning().leading * run.scale;
            AddGlyph(character,
                     {run.font, infos[i].codepoint, Vec2(positions[i].x_offset, positions[i].y_offset) * toEms},
                     positions[i].x_advance * toEms);
        }
    }

private:
    void AddUnlettered(ShapedCharacter& character) {
        character.startsCluster = true;
        if (character.sprite)
            AddGlyph(character, {}, (SpriteInk(*character.sprite).xMax() + kSpriteBearing) * character.scale);
    }

    void AddGlyph(ShapedCharacter& character, ShapedGlyph glyph, float advance) {
        if (character.glyphCount++ == 0) character.firstGlyph = static_cast<int>(text_.glyphs.size());
        character.startsCluster = true;
        // Uses the advance gathered before this glyph. With advances of 0.5 and 0.3, the second
        // glyph moves right by 0.5 and the character ends up 0.8 wide.
        glyph.offset.x += character.advance;
        character.advance += advance;
        text_.glyphs.push_back(glyph);
    }

    ShapedText& text_;
    std::vector<std::uint32_t> codes_;
    std::string_view language_;
    std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer_{hb_buffer_create(), hb_buffer_destroy};
};

}  // namespace

ShapedText Shape(const std::vector<StyledCharacter>& characters, std::string_view language, bool rightToLeft) {
    ShapedText text;
    std::u32string codes;
    text.characters.reserve(characters.size());
    for (const StyledCharacter& character : characters) {
        text.characters.push_back({character});
        codes += character.code;
    }
    text.bidiLevels = FindBidiLevels(codes, rightToLeft);

    Shaper shaper(text, codes, language.empty() ? "en" : language);
    const int count = static_cast<int>(codes.size());
    // Starts without a font, so a text that begins with a letter first makes a call for zero
    // characters, which does nothing.
    Run run;
    int runStart = 0;
    for (int i = 0; i < count; ++i) {
        const Run next = RunOf(text.characters[i], text.bidiLevels[i], run, language);
        if (next == run) continue;
        shaper.ShapeRun(run, runStart, i - runStart);
        run = next;
        runStart = i;
    }
    shaper.ShapeRun(run, runStart, count - runStart);

    const std::vector<bool> breaks = FindLineBreaks(codes);
    // Needs the finished shaping, which sets startsCluster. A break inside a cluster is dropped,
    // since its glyphs and advance cannot be divided between lines.
    for (int i = 0; i < count; ++i) text.characters[i].mayStartLine = breaks[i] && text.characters[i].startsCluster;
    return text;
}

std::optional<GlyphImage> ImageOf(const ShapedCharacter& character, const ShapedGlyph& glyph) {
    if (glyph.font) {
        const GlyphImage* image = glyph.font->Image(glyph.id);
        return image ? std::optional(*image) : std::nullopt;
    }
    const SpriteData& sprite = *character.sprite;
    return GlyphImage{sprite.texture, false, SpriteInk(sprite), sprite.uvBottomLeft, sprite.uvTopRight};
}

}  // namespace kio
