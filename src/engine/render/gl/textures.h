#pragma once

#include <cstdint>

#include "engine/render/draw_list.h"

namespace kio::gl {

/// Bilinear filtering stays clean down to half size, so sampling keeps to the larger, sharper level until then.
inline constexpr float kLevelBias = -0.7f;

/// Whether drawing with the texture now would wait for its pixels to be decoded, or for a page too large for one frame
/// to be wholly on the device; if so, that has begun, and the frame sends the page's next band of rows if it has room.
bool IsPending(const Texture& texture);

/// Gives the texture storage on the device of its size, as if its pixels had been sent, and answers its name, to draw
/// into: for a picture that only the device holds.
unsigned MakeDrawnInto(const Texture& texture);

/// Whether the frame can still upload the picture files that the call would draw for the first time, which it then
/// counts. A frame takes up a few small pages, or a band of a large one, and leaves the rest to the frames after it.
bool HasRoomToUpload(const DrawCall& call);

/// Binds the call's textures to the units of their slots, uploading those that are new, and those that have changed
/// once their pixels are ready, or at once if it is to `wait`.
void BindTextures(const DrawCall& call, float pixelsPerWorldUnit, bool wait);

/// Gives what follows a frame's room to upload: each frame begins with it.
void BeginUploads();

/// Counts a frame drawn, and now and then drops the device's copies of picture files that no frame drew for a while.
void ReleaseIdleTextures();

/// Lets go of the picture files on the device, least recently drawn first, until what it holds fits the budget of a
/// screen of that many pixels; never of one drawn in this frame or the last, nor of a resident one. A page let go is
/// sent again when it is next drawn.
void KeepWithinBudget(std::int64_t screenPixels);
/// In bytes of device memory for each pixel of the screen; none at 0.
void SetBudget(double bytesPerScreenPixel);
/// What every texture and drawing target on the device takes now, whatever it holds.
std::int64_t BytesOnDevice();
/// For storage that is not a texture's: a target drawn into.
void CountBytesOnDevice(std::int64_t bytes);

/// Texels sent to the device so far.
std::int64_t TexelsUploaded();

/// Frees the device's copies of the textures destroyed since the last call.
void DeleteUnusedTextures();

}  // namespace kio::gl
