#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/graphics/texture.h"

namespace kio {

/// A PNG or JPEG as premultiplied RGBA; nothing when it is damaged or larger than any texture can be.
std::optional<Bitmap> DecodePicture(std::string_view bytes);
std::optional<Bitmap> ReadPicture(const std::string& file);

std::string EncodePng(const Bitmap& bitmap);
/// Drops the alpha channel. `quality` runs to 100.
std::string EncodeJpeg(const Bitmap& bitmap, int quality = 90);
/// Writes a JPEG when the name ends in ".jpg", else a PNG. False when the file cannot be written.
bool WritePicture(const std::string& file, const Bitmap& bitmap);

}  // namespace kio
