#pragma once

#include <memory>

#include "engine/graphics/sprite.h"

namespace kio {

/// A texture that keeps `bitmap` in memory.
std::shared_ptr<Texture> MakeTexture(Bitmap bitmap);

/// A sprite of the whole texture, one canvas unit to a pixel.
Sprite MakeSprite(TexturePtr texture, Insets border = {});

}  // namespace kio
