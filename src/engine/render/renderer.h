#pragma once

#include <cstdint>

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

/// Returns once everything asked for has been rasterised, for measuring.
void Finish();

}  // namespace kio::Renderer
