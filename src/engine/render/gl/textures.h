#pragma once

#include "engine/render/draw_list.h"

namespace kio::gl {

/// Bilinear filtering stays clean down to half size, so sampling keeps to the larger, sharper level until then.
inline constexpr float kLevelBias = -0.7f;

/// Binds the call's textures to the units of their slots, uploading those that are new or have changed.
void BindTextures(const DrawCall& call, float pixelsPerWorldUnit);

/// Nothing when the device has it already.
void UploadTexture(const Texture& texture);

/// Frees the device's copies of the textures destroyed since the last call.
void DeleteUnusedTextures();

}  // namespace kio::gl
