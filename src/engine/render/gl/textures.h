#pragma once

#include "engine/render/draw_list.h"

namespace kio::gl {

/// Bilinear filtering stays clean down to half size, so sampling keeps to the larger, sharper level until then.
inline constexpr float kLevelBias = -0.7f;

/// Whether drawing with the texture now would wait for its pixels to be decoded; if so, that has begun.
bool IsPending(const Texture& texture);

/// Binds the call's textures to the units of their slots, uploading those that are new, and those that have changed
/// once their pixels are ready, or at once if it is to `wait`.
void BindTextures(const DrawCall& call, float pixelsPerWorldUnit, bool wait);

/// Nothing when the device has it already.
void UploadTexture(const Texture& texture);

/// Counts a frame drawn, and now and then drops the device's copies of picture files that no frame drew for a while.
void ReleaseIdleTextures();

/// Frees the device's copies of the textures destroyed since the last call.
void DeleteUnusedTextures();

}  // namespace kio::gl
