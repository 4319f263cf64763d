#pragma once

#include <string>

#include "engine/graphics/texture.h"

namespace kio {

/// A texture whose pixels are a picture file, which the renderer can therefore read on another thread.
class FileTexture : public Texture {
public:
    std::string file;
    /// How finely its art was baked, in texels to a canvas unit.
    float texelsPerUnit = 0;
};

}  // namespace kio
