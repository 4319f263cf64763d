#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/rect.h"

namespace kio {

/// Pixels in memory: rows from top to bottom, RGBA with premultiplied alpha, or one channel.
struct Bitmap {
    int width = 0;
    int height = 0;
    int channels = 4;
    std::vector<std::uint8_t> pixels;
};

/// A picture that can be drawn. Texture coordinates run from (0, 0) at the top left to (1, 1) at the bottom right.
/// Making one needs no window: the renderer asks for the pixels when it first draws it.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    virtual ~Texture() = default;

    int width = 0;
    int height = 0;
    bool repeats = false;
    /// No pixel is translucent, so it can be drawn without blending.
    bool opaque = false;
    /// Raised by whoever changes the pixels, so that the renderer fetches them again.
    std::uint32_t version = 0;

    /// Decodes or shares the pixels. The renderer drops them once they are uploaded.
    virtual std::shared_ptr<const Bitmap> Pixels() const = 0;

    /// The renderer's own copy, released with the texture, or when a picture file has not been drawn for a while.
    mutable std::shared_ptr<void> uploaded;
    /// Keeps that copy while nothing draws it: for what nearly every screen shows.
    mutable bool resident = false;
};

using TexturePtr = std::shared_ptr<const Texture>;

}  // namespace kio
