#pragma once

#include <cstdint>
#include "engine/graphics/texture.h"
#include "engine/render/draw_list.h"

/// Puts draw lists on the graphics device. Needs a current OpenGL ES 3 context with a stencil buffer, and the same one
/// for the life of the process.
namespace kio::Renderer {

/// Clears the window, and draws into `viewport`: pixels from its bottom left corner. After the first time, what shows a
/// picture that is not decoded yet is left out until it is, a frame or two later, rather than holding up the frame.
void Draw(const DrawList& list, const Rect& viewport);

/// Draws all of it into a texture of that size, waiting for any picture it needs, and reads it back.
Bitmap DrawToBitmap(const DrawList& list, int width, int height);

/// Texels sent to the device so far, for measuring what a frame uploads.
std::int64_t TexelsUploaded();
/// A texture of that size that the list is drawn into on the device, kept there and never read back, once every
/// picture the list needs has been decoded, so that it never waits for one, and while frames are drawn, only with the
/// uploads that a frame may make. The device's copies of the picture files it drew are then let go, unless resident:
/// what has been baked into the answer draws them no longer. Null while a picture is still to come: those are asked
/// for.
TexturePtr Bake(const DrawList& list, int width, int height);

/// Keeps what the device holds within that many bytes for each pixel of the window drawn into, by letting go of picture
/// files, the least recently drawn first, but never of one drawn in this frame or the last, nor of a resident one; one
/// let go is sent again when it is drawn. Glyph pages, drawn pictures and targets count, and stay. A budget by the
/// screen's size, because a smaller screen draws from halved pages. None at 0, the default.
void SetTextureBudget(double bytesPerScreenPixel);
/// What the textures and targets on the device take now.
std::int64_t TextureBytes();

/// Returns once everything asked for has been rasterised, for measuring.
void Finish();

/// The game thread's time so far in these calls (frames, pictures baked or drawn to memory, finishing), less however
/// long they held it up for pictures to be decoded: what a measure of the game's own work takes from the thread's
/// time, wherever in a frame the calls fall. A wait for a decode is the game's own even where it outlasts the
/// device's work in its call, so this may shrink.
double MillisecondsInDevice();

}  // namespace kio::Renderer
