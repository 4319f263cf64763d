#pragma once

#include <string>
#include <unordered_map>

#include "engine/text/fonts/glyph_atlas.h"

struct FT_FaceRec_;
struct hb_font_t;

namespace kio {

/// One face of a font file. Fonts stay open for the life of the process.
class Font {
public:
    /// What makes faces of different designs sit well together, in ems.
    struct Tuning {
        /// Added around every stroke.
        float growth = 0;
        /// Added between lines, for scripts that stack marks.
        float leading = 0;
    };

    /// The shaper's positions come in these units.
    static constexpr int kUnitsPerEm = 1024;

    Font(const std::string& file, int faceIndex, Tuning tuning);
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    ~Font();

    hb_font_t* shaper() const { return shaper_; }
    const Tuning& tuning() const { return tuning_; }

    /// Made on first use; null while it is not made and this frame's glyph budget is spent.
    const GlyphImage* Image(unsigned glyph);

private:
    GlyphImage RenderOutline(unsigned glyph) const;
    GlyphImage RenderPicture(unsigned glyph) const;

    Tuning tuning_;
    FT_FaceRec_* face_ = nullptr;
    hb_font_t* shaper_ = nullptr;
    std::unordered_map<unsigned, GlyphImage> images_;
};

}  // namespace kio
