#include "engine/text/fonts/font.h"

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <hb.h>

#include <atomic>
#include <cmath>
#include <map>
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
};

/// A face of FreeType serves one thread at a time, so each other thread opens the faces it draws of its own, over
/// the same mapped file.
struct ThreadFaces {
    ThreadFaces() { FT_Init_FreeType(&library); }
    ThreadFaces(const ThreadFaces&) = delete;
    ThreadFaces& operator=(const ThreadFaces&) = delete;
    // Closes its faces too.
    ~ThreadFaces() { FT_Done_FreeType(library); }

    FT_Face Open(const char* data, unsigned length, int faceIndex) {
        FT_Face& face = faces[{data, faceIndex}];
        if (!face && library &&
            FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(data), static_cast<FT_Long>(length), faceIndex,
                               &face) == 0) {
            FT_Set_Pixel_Sizes(face, 0, GlyphAtlas::kTexelsPerEm * DistanceField::kOversampling);
        }
        return face;
    }

    FT_Library library = nullptr;
    std::map<std::pair<const char*, int>, FT_Face> faces;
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

/// The distance field of an outline, margin included, and where its ink begins, in texels.
struct Field {
    Bitmap bitmap;
    Vec2 inkOrigin;
};

/// On any thread, with a face that only it uses. Nothing for a glyph without ink.
std::optional<Field> MakeField(FT_Face face, unsigned glyph, float growth) {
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
    return Field{DistanceField::FromCoverage(coverage, growth * GlyphAtlas::kTexelsPerEm), Vec2(left, bottom)};
}

GlyphImage Place(const std::optional<Field>& field) {
    return field ? GlyphAtlas::AddField(field->bitmap, field->inkOrigin) : GlyphImage{};
}

}  // namespace

Font::Font(const std::string& file, int faceIndex, Tuning tuning)
    : file_(file), tuning_(tuning), faceIndex_(faceIndex) {
    hb_blob_t* blob = FileOf(file);
    data_ = blob ? hb_blob_get_data(blob, &length_) : nullptr;
    if (!data_ || FT_New_Memory_Face(Immortal<Rasteriser>().library, reinterpret_cast<const FT_Byte*>(data_),
                                     static_cast<FT_Long>(length_), faceIndex, &face_) != 0) {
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

void Font::MakeOutlinesOnWorkers(bool onWorkers) { outlinesOnWorkers = onWorkers; }

const GlyphImage* Font::Image(unsigned glyph) {
    auto& images = made_->images;
    if (const auto made = images.find(glyph); made != images.end()) return &made->second;
    const bool scalable = FT_IS_SCALABLE(face_);
    if (scalable && outlinesOnWorkers && !GlyphBudget::IsUnlimited()) {
        MakeElsewhere(glyph);
        return nullptr;
    }
    if (!GlyphBudget::Allows()) return nullptr;
    const GlyphBudget::Spending spending;
    const GlyphImage image = scalable ? Place(MakeField(face_, glyph, tuning_.growth)) : RenderPicture(glyph);
    GlyphBudget::CountMade();
    return &images.emplace(glyph, image).first->second;
}

void Font::MakeElsewhere(unsigned glyph) {
    if (!made_->coming.insert(glyph).second) return;
    // The font may be gone when the field comes back, and with it what it made; the mapped file stays.
    OnPooledThread([made = std::weak_ptr(made_), data = data_, length = length_, faceIndex = faceIndex_, glyph,
                    growth = tuning_.growth, held = PendingWork()] {
        static thread_local ThreadFaces faces;
        const FT_Face face = faces.Open(data, length, faceIndex);
        std::optional<Field> field = face ? MakeField(face, glyph, growth) : std::nullopt;
        MainThread::Post([made, glyph, field = std::move(field)] {
            const std::shared_ptr<Made> font = made.lock();
            if (!font || !font->coming.erase(glyph)) return;
            // Made at once in the meantime, for a picture of the screen.
            if (font->images.contains(glyph)) return;
            font->images.emplace(glyph, Place(field));
            GlyphBudget::CountMade();
        });
    });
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
