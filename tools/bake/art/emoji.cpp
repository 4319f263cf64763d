/*
 * Turns one character into a PNG data URL that an SVG image can carry. OpenFont finds and opens
 * the font, DrawGlyph copies a glyph out as RGBA pixels, and EmojiUrl joins the two behind one
 * lock and keeps the results for later calls.
 */
#include "bake/art/emoji.h"

#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <glib.h>

#include <mutex>

#include "bake/support.h"
#include "engine/assets/pictures.h"

namespace kio::bake {
namespace {

constexpr const char* kFamily = "Noto Color Emoji";

FT_Face OpenFont() {
    FcPattern* wanted = FcNameParse(reinterpret_cast<const FcChar8*>(kFamily));
    FcResult result;
    FcPattern* match = FcFontMatch(nullptr, wanted, &result);
    FcChar8* file = nullptr;
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    // FreeType returns 0 for success, hence the negations. The text in `file` belongs to `match`,
    // so the face has to be opened before that pattern is destroyed.
    const bool opened = match && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
                        !FT_Init_FreeType(&library) && !FT_New_Face(library, reinterpret_cast<char*>(file), 0, &face);
    FcPatternDestroy(wanted);
    if (match) FcPatternDestroy(match);
    // Fontconfig answers with the nearest font when the family is missing, so the colour test
    // turns away a plain text font.
    if (!opened || !FT_HAS_COLOR(face) || FT_Select_Size(face, 0)) Reject("the font {} is not installed", kFamily);
    return face;
}

Bitmap DrawGlyph(FT_Face face, const std::string& character) {
    // Only the first code point counts, and glyph 0 means that the font lacks it.
    const FT_UInt glyph = FT_Get_Char_Index(face, g_utf8_get_char(character.c_str()));
    if (!glyph || FT_Load_Glyph(face, glyph, FT_LOAD_COLOR) || face->glyph->bitmap.pixel_mode != FT_PIXEL_MODE_BGRA) {
        Reject("there is no emoji \"{}\"", character);
    }
    const FT_Bitmap& source = face->glyph->bitmap;
    Bitmap bitmap{static_cast<int>(source.width), static_cast<int>(source.rows)};
    bitmap.pixels.assign(source.buffer, source.buffer + source.rows * source.pitch);
    for (std::size_t i = 0; i < bitmap.pixels.size(); i += 4) std::swap(bitmap.pixels[i], bitmap.pixels[i + 2]);
    return bitmap;
}

}  // namespace

std::string EmojiUrl(const std::string& character) {
    static std::mutex mutex;
    // The lock covers both the map and the face, whose single glyph slot is overwritten by each
    // load.
    const std::lock_guard lock(mutex);
    static const FT_Face face = OpenFont();
    static std::map<std::string, std::string> urls;

    std::string& url = urls[character];
    if (url.empty()) {
        const std::string png = EncodePng(DrawGlyph(face, character));
        g_autofree gchar* encoded = g_base64_encode(reinterpret_cast<const guchar*>(png.data()), png.size());
        url = fmt::format("data:image/png;base64,{}", encoded);
    }
    return url;
}

}  // namespace kio::bake
