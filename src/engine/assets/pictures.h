#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/graphics/texture.h"

namespace kio {

/// A PNG or JPEG as premultiplied RGBA; nothing when it is damaged or larger than any texture can be.
std::optional<Bitmap> DecodePicture(std::string_view bytes);
std::optional<Bitmap> ReadPicture(const std::string& file);

/// A picture decoded at half its size, and the size of the whole.
struct HalvedPicture {
    Bitmap half;
    int wholeWidth = 0;
    int wholeHeight = 0;
};
/// The same as `Halve(*DecodePicture(bytes))`, but a file read row by row (any JPEG, a PNG that is not interlaced)
/// never has more than two of its whole rows in memory.
std::optional<HalvedPicture> DecodeHalvedPicture(std::string_view bytes);
/// Half the size each way, each pixel the rounded mean of the four it stands for; a last odd row or column is left
/// out.
Bitmap Halve(const Bitmap& whole);

std::string EncodePng(const Bitmap& bitmap);
/// Drops the alpha channel. `quality` runs to 100.
std::string EncodeJpeg(const Bitmap& bitmap, int quality = 90);
/// Writes a JPEG when the name ends in ".jpg", else a PNG. False when the file cannot be written.
bool WritePicture(const std::string& file, const Bitmap& bitmap);

}  // namespace kio
