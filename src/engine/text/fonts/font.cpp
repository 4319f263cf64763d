#include "engine/text/fonts/font.h"

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <hb.h>

#include <cmath>
#include <unordered_map>

#include "engine/base/immortal.h"
#include "engine/base/log.h"
#include "engine/graphics/bitmap_texture.h"
#include "engine/text/fonts/distance_field.h"
#include "engine/text/fonts/glyph_budget.h"

namespace kio {
namespace {

/// Outlines are measured in 64ths of a raster pixel.
constexpr int kOutlineUnitsPerTexel = 64 * DistanceField::kOversampling;

struct Rasteriser {
    Rasteriser() { Check(FT_Init_FreeType(&library) == 0, "FreeType did not start"); }
    FT_Library library = nullptr;
};

/// Each font file is mapped once, however many of its faces are open: the faces of a collection share most of it.
hb_blob_t* FileOf(const std::string& path) {
    hb_blob_t*& blob = Immortal<std::unordered_map<std::string, hb_blob_t*>>()[path];
    if (!blob) blob = hb_blob_create_from_file_or_fail(path.c_str());
    return blob;
}

int TexelAt(FT_Pos position) {
    return static_cast<int>(std::floor(static_cast<float>(position) / kOutlineUnitsPerTexel));
}

}  // namespace

Font::Font(const std::string& file, int faceIndex, Tuning tuning) : tuning_(tuning) {
    hb_blob_t* blob = FileOf(file);
    unsigned length = 0;
    const char* data = blob ? hb_blob_get_data(blob, &length) : nullptr;
    if (!data || FT_New_Memory_Face(Immortal<Rasteriser>().library, reinterpret_cast<const FT_Byte*>(data),
                                    static_cast<FT_Long>(length), faceIndex, &face_) != 0) {
        Fail("Cannot open the font " + file);
    }
    if (FT_IS_SCALABLE(face_)) {
        FT_Set_Pixel_Sizes(face_, 0, GlyphAtlas::kTexelsPerEm * DistanceField::kOversampling);
    } else {
        FT_Select_Size(face_, 0);
    }

    hb_face_t* face = hb_face_create(blob, faceIndex);
    shaper_ = hb_font_create(face);
    hb_font_set_scale(shaper_, kUnitsPerEm, kUnitsPerEm);
    hb_face_destroy(face);
}

Font::~Font() {
    hb_font_destroy(shaper_);
    FT_Done_Face(face_);
}

const GlyphImage* Font::Image(unsigned glyph) {
    if (const auto made = images_.find(glyph); made != images_.end()) return &made->second;
    if (!GlyphBudget::Allows()) return nullptr;
    const GlyphBudget::Spending spending;
    return &images_.emplace(glyph, FT_IS_SCALABLE(face_) ? RenderOutline(glyph) : RenderPicture(glyph)).first->second;
}

GlyphImage Font::RenderOutline(unsigned glyph) const {
    if (FT_Load_Glyph(face_, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
    FT_Outline& outline = face_->glyph->outline;
    if (outline.n_points == 0) return {};

    // Whole texels, with at least one blank pixel around the ink.
    FT_BBox box;
    FT_Outline_Get_CBox(&outline, &box);
    const int left = TexelAt(box.xMin - 64);
    const int bottom = TexelAt(box.yMin - 64);
    Bitmap coverage{(TexelAt(box.xMax + 64) + 1 - left) * DistanceField::kOversampling,
                    (TexelAt(box.yMax + 64) + 1 - bottom) * DistanceField::kOversampling, 1};
    coverage.pixels.resize(coverage.width * coverage.height);

    const FT_Bitmap target{.rows = static_cast<unsigned>(coverage.height),
                           .width = static_cast<unsigned>(coverage.width),
                           .pitch = coverage.width,
                           .buffer = coverage.pixels.data(),
                           .num_grays = 256,
                           .pixel_mode = FT_PIXEL_MODE_GRAY};
    FT_Outline_Translate(&outline, -left * kOutlineUnitsPerTexel, -bottom * kOutlineUnitsPerTexel);
    if (FT_Outline_Get_Bitmap(face_->glyph->library, &outline, &target) != 0) return {};
    return GlyphAtlas::AddField(DistanceField::FromCoverage(coverage, tuning_.growth * GlyphAtlas::kTexelsPerEm),
                                Vec2(left, bottom));
}

GlyphImage Font::RenderPicture(unsigned glyph) const {
    if (FT_Load_Glyph(face_, glyph, FT_LOAD_COLOR) != 0) return {};
    const FT_Bitmap& source = face_->glyph->bitmap;
    if (source.pixel_mode != FT_PIXEL_MODE_BGRA) return {};

    Bitmap picture{static_cast<int>(source.width), static_cast<int>(source.rows)};
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const unsigned char* bgra = source.buffer + y * source.pitch + x * 4;
            picture.pixels.insert(picture.pixels.end(), {bgra[2], bgra[1], bgra[0], bgra[3]});
        }
    }
    const float em = face_->size->metrics.y_ppem;
    const Rect ink{face_->glyph->bitmap_left / em, (face_->glyph->bitmap_top - picture.height) / em, picture.width / em,
                   picture.height / em};
    return {.texture = MakeTexture(std::move(picture)), .ink = ink};
}

}  // namespace kio
