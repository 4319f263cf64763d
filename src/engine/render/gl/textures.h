#pragma once

#include "engine/graphics/texture.h"

namespace kio::gl {

/// Binds `texture` to a texture unit, uploading it first if it is new or has changed.
void BindTexture(int unit, const Texture& texture);

/// Frees the device's copies of the textures destroyed since the last call.
void DeleteUnusedTextures();

}  // namespace kio::gl
