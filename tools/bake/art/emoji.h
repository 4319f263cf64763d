#pragma once

#include <string>

namespace kio::bake {

/// A pictogram of the installed colour emoji font, as a data URL for an SVG image.
std::string EmojiUrl(const std::string& character);

}  // namespace kio::bake
