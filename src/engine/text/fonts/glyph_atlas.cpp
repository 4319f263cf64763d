/*
 * Packs distance fields into square one-channel pages and describes where each landed. `AddField`
 * fills one current page and starts another when a field does not fit; a full page then lives on
 * through the images that point to it. Within a page, fields stand side by side on shelves stacked
 * from the top, and none is removed. The current page is shared without a lock, so calls must not
 * overlap.
 */
#include "engine/text/fonts/glyph_atlas.h"

#include <algorithm>
#include <optional>

#include "engine/base/immortal.h"
#include "engine/text/fonts/distance_field.h"

namespace kio::GlyphAtlas {
namespace {

constexpr int kPageSize = 2048;
/// Shelves come in a few heights, so that glyphs of about the same size share one.
constexpr int kShelfStep = 8;

class Page : public Texture {
public:
    Page() {
        width = height = kPageSize;
        *bitmap_ = {width, height, 1, std::vector<std::uint8_t>(width * height)};
    }

    // This is the live bitmap, not a copy: later fields are written into it.
    std::shared_ptr<const Bitmap> Pixels() const override { return bitmap_; }

    /// The top left texel that the field was copied to; nothing when there is no room.
    std::optional<Vec2> Add(const Bitmap& field) {
        Shelf* shelf = ShelfFor(field);
        if (!shelf) return std::nullopt;
        const int left = shelf->used;
        shelf->used += field.width;
        for (int y = 0; y < field.height; ++y) {
            std::copy_n(&field.pixels[y * field.width], field.width, &bitmap_->pixels[(shelf->top + y) * width + left]);
        }
        ++version;
        return Vec2(left, shelf->top);
    }

private:
    struct Shelf {
        int top = 0;
        int height = 0;
        int used = 0;
    };

    Shelf* ShelfFor(const Bitmap& field) {
        // Rounds up to a whole step: 41 rows need a shelf of 48, and 48 stay 48.
        const int needed = (field.height + kShelfStep - 1) / kShelfStep * kShelfStep;
        for (Shelf& shelf : shelves_) {
            if (shelf.height == needed && shelf.used + field.width <= width) return &shelf;
        }
        const int top = shelves_.empty() ? 0 : shelves_.back().top + shelves_.back().height;
        if (top + needed > height || field.width > width) return nullptr;
        // The pointer holds only until the next shelf is added, so `Add` uses it at once.
        return &shelves_.emplace_back(top, needed);
    }

    std::shared_ptr<Bitmap> bitmap_ = std::make_shared<Bitmap>();
    std::vector<Shelf> shelves_;
};

}  // namespace

GlyphImage AddField(const Bitmap& field, Vec2 inkOrigin) {
    auto& page = Immortal<std::shared_ptr<Page>>();
    std::optional<Vec2> corner = page ? page->Add(field) : std::nullopt;
    if (!corner) {
        page = std::make_shared<Page>();
        corner = page->Add(field);
    }
    // Even an empty page refused it, so the field is larger than a page; the image has no texture.
    if (!corner) return {};

    const Vec2 margin(DistanceField::kOutside, DistanceField::kOutside);
    const Vec2 size = Vec2(field.width, field.height) - margin * 2;
    const Vec2 topLeft = *corner + margin;
    // The margin stays in the page but outside the ink. An origin of (4, -16) and a size of 32 by
    // 48 give ink from (0.0625, -0.25) to (0.5625, 0.5) ems. Rows run downwards in the page, so
    // the bottom corner has the larger v.
    return {.texture = page,
            .isDistanceField = true,
            .ink = Rect::FromCorners(inkOrigin / kTexelsPerEm, (inkOrigin + size) / kTexelsPerEm),
            .uvBottomLeft = (topLeft + Vec2(0, size.y)) / kPageSize,
            .uvTopRight = (topLeft + Vec2(size.x, 0)) / kPageSize};
}

}  // namespace kio::GlyphAtlas
