#pragma once

#include "engine/render/draw_list.h"

namespace kio::gl {

/// Bilinear filtering stays clean down to half size, so sampling keeps to the larger, sharper level until then.
inline constexpr float kLevelBias = -0.7f;

/// Whether drawing with the texture now would wait for its pixels to be decoded; if so, that has begun.
bool IsPending(const Texture& texture);

/// Whether the frame can still upload the picture files that the call would draw for the first time, which it then
/// counts. A frame takes up one large page, or a few small ones, and leaves the rest to the frames after it.
bool HasRoomToUpload(const DrawCall& call);

/// Binds the call's textures to the units of their slots, uploading those that are new, and those that have changed
/// once their pixels are ready, or at once if it is to `wait`.
void BindTextures(const DrawCall& call, float pixelsPerWorldUnit, bool wait);

/// Counts a frame drawn, and now and then drops the device's copies of picture files that no frame drew for a while.
void ReleaseIdleTextures();

/// Frees the device's copies of the textures destroyed since the last call.
void DeleteUnusedTextures();

}  // namespace kio::gl
