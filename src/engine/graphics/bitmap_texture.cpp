/*
 * Wraps a bitmap in memory as a texture, and a whole texture as a sprite.
 */
#include "engine/graphics/bitmap_texture.h"

#include <utility>

namespace kio {
namespace {

bool IsOpaque(const Bitmap& bitmap) {
    // Bitmaps without four channels are not examined and count as not opaque.
    if (bitmap.channels != 4) return false;
    for (std::size_t alpha = 3; alpha < bitmap.pixels.size(); alpha += 4) {
        if (bitmap.pixels[alpha] != 255) return false;
    }
    return true;
}

class BitmapTexture final : public Texture {
public:
    // The argument is empty after this move, so the size and opacity are read from the stored
    // bitmap.
    explicit BitmapTexture(Bitmap bitmap) : bitmap_(std::make_shared<Bitmap>(std::move(bitmap))) {
        width = bitmap_->width;
        height = bitmap_->height;
        opaque = IsOpaque(*bitmap_);
    }

    std::shared_ptr<const Bitmap> Pixels() const override { return bitmap_; }

private:
    std::shared_ptr<const Bitmap> bitmap_;
};

}  // namespace

std::shared_ptr<Texture> MakeTexture(Bitmap bitmap) { return std::make_shared<BitmapTexture>(std::move(bitmap)); }

Sprite MakeSprite(TexturePtr texture, Insets border) {
    // Must be read before the texture is moved away below.
    const Vec2 size(texture->width, texture->height);
    return std::make_shared<SpriteData>(SpriteData{.texture = std::move(texture), .size = size, .border = border});
}

}  // namespace kio
