#include "engine/text/fonts/font.h"

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <hb.h>

#include <atomic>
#include <cmath>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <utility>

#include "engine/base/immortal.h"
#include "engine/base/log.h"
#include "engine/graphics/bitmap_texture.h"
#include "engine/task/main_thread.h"
#include "engine/task/worker.h"
#include "engine/text/fonts/distance_field.h"
#include "engine/text/fonts/glyph_budget.h"

namespace kio {
namespace {

/// Outlines are measured in 64ths of a raster pixel.
constexpr int kOutlineUnitsPerTexel = 64 * DistanceField::kOversampling;

constinit std::atomic<bool> outlinesOnWorkers = false;

struct Rasteriser {
    Rasteriser() { Check(FT_Init_FreeType(&library) == 0, "FreeType did not start"); }
    FT_Library library = nullptr;
    /// Faces are opened and closed one at a time, whatever the thread; otherwise each is used by one at a time.
    std::mutex opening;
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

/// The raster of an outline, its sides multiples of `kOversampling` with a blank rim, and where its ink begins, in
/// texels.
struct Coverage {
    Bitmap bitmap;
    Vec2 inkOrigin;
};

/// With the face held by this thread alone. Nothing for a glyph without ink.
std::optional<Coverage> Rasterise(FT_Face face, unsigned glyph) {
    if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return std::nullopt;
    FT_Outline& outline = face->glyph->outline;
    if (outline.n_points == 0) return std::nullopt;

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
    if (FT_Outline_Get_Bitmap(face->glyph->library, &outline, &target) != 0) return std::nullopt;
    return Coverage{std::move(coverage), Vec2(left, bottom)};
}

/// The distance field of an outline, margin included, and where its ink begins, in texels.
struct Field {
    Bitmap bitmap;
    Vec2 inkOrigin;
};

/// On any thread: the costly part, which needs no face.
std::optional<Field> FieldOf(const std::optional<Coverage>& coverage, float growth) {
    if (!coverage) return std::nullopt;
    return Field{DistanceField::FromCoverage(coverage->bitmap, growth * GlyphAtlas::kTexelsPerEm), coverage->inkOrigin};
}

GlyphImage Place(const std::optional<Field>& field) {
    return field ? GlyphAtlas::AddField(field->bitmap, field->inkOrigin) : GlyphImage{};
}

}  // namespace

/// A face of FreeType, opened when a glyph is first made of it, and who may use it now: the main thread, or the one
/// that makes an outline's raster elsewhere. It lives until the last of them lets go.
struct Font::Face {
    Face(const char* file, unsigned size, int faceIndex) : data(file), length(size), index(faceIndex) {}
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;
    ~Face() {
        const std::lock_guard lock(Immortal<Rasteriser>().opening);
        if (face) FT_Done_Face(face);
    }

    /// With `using_` held. Null when FreeType cannot read it.
    FT_Face Open() {
        if (face || tried) return face;
        tried = true;
        {
            Rasteriser& rasteriser = Immortal<Rasteriser>();
            const std::lock_guard lock(rasteriser.opening);
            if (FT_New_Memory_Face(rasteriser.library, reinterpret_cast<const FT_Byte*>(data),
                                   static_cast<FT_Long>(length), index, &face) != 0) {
                face = nullptr;
            }
        }
        if (face && FT_IS_SCALABLE(face)) {
            FT_Set_Pixel_Sizes(face, 0, GlyphAtlas::kTexelsPerEm * DistanceField::kOversampling);
        } else if (face) {
            FT_Select_Size(face, 0);
        }
        return face;
    }

    const char* data;
    unsigned length;
    int index;
    FT_Face face = nullptr;
    bool tried = false;
    std::mutex using_;
};

Font::Font(const std::string& file, int faceIndex, Tuning tuning)
    : file_(file), tuning_(tuning), faceIndex_(faceIndex) {
    hb_blob_t* blob = FileOf(file);
    unsigned length = 0;
    const char* data = blob ? hb_blob_get_data(blob, &length) : nullptr;
    hb_face_t* face = data ? hb_face_create(blob, faceIndex) : nullptr;
    if (!face || hb_face_get_glyph_count(face) == 0) {
        hb_face_destroy(face);
        Fail("Cannot open the font " + file);
    }
    // Outlines, of TrueType or of PostScript; the others are colour pictures.
    for (const hb_tag_t table : {HB_TAG('g', 'l', 'y', 'f'), HB_TAG('C', 'F', 'F', ' '), HB_TAG('C', 'F', 'F', '2')}) {
        hb_blob_t* found = hb_face_reference_table(face, table);
        hasOutlines_ = hasOutlines_ || hb_blob_get_length(found) > 0;
        hb_blob_destroy(found);
    }
    face_ = std::make_shared<Face>(data, length, faceIndex);
    shaper_ = hb_font_create(face);
    hb_font_set_scale(shaper_, kUnitsPerEm, kUnitsPerEm);
    hb_face_destroy(face);
}

Font::~Font() { hb_font_destroy(shaper_); }

void Font::MakeOutlinesOnWorkers(bool onWorkers) { outlinesOnWorkers = onWorkers; }

const GlyphImage* Font::Image(unsigned glyph) {
    auto& images = made_->images;
    if (const auto made = images.find(glyph); made != images.end()) return &made->second;
    // A face without outlines has pictures, which are only ever made here.
    const bool scalable = hasOutlines_;
    if (scalable && outlinesOnWorkers && !GlyphBudget::IsUnlimited()) {
        MakeElsewhere(glyph);
        return nullptr;
    }
    if (!GlyphBudget::Allows()) return nullptr;
    const GlyphBudget::Spending spending;
    GlyphImage image;
    if (scalable) {
        std::optional<Coverage> coverage;
        {
            const std::lock_guard lock(face_->using_);
            if (const FT_Face face = face_->Open()) coverage = Rasterise(face, glyph);
        }
        image = Place(FieldOf(coverage, tuning_.growth));
    } else {
        const std::lock_guard lock(face_->using_);
        if (const FT_Face face = face_->Open()) image = RenderPicture(face, glyph);
    }
    GlyphBudget::CountMade();
    return &images.emplace(glyph, std::move(image)).first->second;
}

void Font::MakeElsewhere(unsigned glyph) {
    if (!made_->coming.insert(glyph).second) return;
    // The font may be gone when the field comes back, and with it what it made; its face stays while it is used.
    OnPooledThread([made = std::weak_ptr(made_), face = face_, glyph, growth = tuning_.growth, held = PendingWork()] {
        std::optional<Coverage> coverage;
        {
            const std::lock_guard lock(face->using_);
            if (const FT_Face opened = face->Open()) coverage = Rasterise(opened, glyph);
        }
        MainThread::Post([made, glyph, field = FieldOf(coverage, growth)] {
            const std::shared_ptr<Made> font = made.lock();
            if (!font || !font->coming.erase(glyph)) return;
            // Made at once in the meantime, for a picture of the screen.
            if (font->images.contains(glyph)) return;
            font->images.emplace(glyph, Place(field));
            GlyphBudget::CountMade();
        });
    });
}

GlyphImage Font::RenderPicture(FT_FaceRec_* face, unsigned glyph) {
    if (FT_Load_Glyph(face, glyph, FT_LOAD_COLOR) != 0) return {};
    const FT_Bitmap& source = face->glyph->bitmap;
    if (source.pixel_mode != FT_PIXEL_MODE_BGRA) return {};

    Bitmap picture{static_cast<int>(source.width), static_cast<int>(source.rows)};
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const unsigned char* bgra = source.buffer + y * source.pitch + x * 4;
            picture.pixels.insert(picture.pixels.end(), {bgra[2], bgra[1], bgra[0], bgra[3]});
        }
    }
    const float em = face->size->metrics.y_ppem;
    const Rect ink{face->glyph->bitmap_left / em, (face->glyph->bitmap_top - picture.height) / em, picture.width / em,
                   picture.height / em};
    return {.texture = MakeTexture(std::move(picture)), .ink = ink};
}

}  // namespace kio
