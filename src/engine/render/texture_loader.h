#pragma once

#include <cstddef>
#include <memory>

#include "engine/graphics/texture.h"

/// Gets textures' pixels ready for the device. Files are decoded ahead of need on other threads, and at half their
/// size when the screen could not show more. The device gets them only once they are drawn.
namespace kio::TextureLoader {

/// Of the screen being drawn on: its pixels to a canvas unit.
void SetScreenScale(float pixelsPerUnit);
bool IsHalved(const Texture& texture);

/// Queues the texture, without keeping it alive, unless the device has it already. Nothing is decoded until `Advance`.
void Enqueue(const TexturePtr& texture);
/// Counts a frame: starts decoding what is next in the queue, and lets go of pixels that nothing has drawn for a while
/// since they were ready.
void Advance();
/// Whether `Take` would answer pixels decoded earlier.
bool IsDecoded(const Texture& texture);
/// Queues the texture ahead of those merely enqueued, and starts it if few are under way: a picture being drawn needs
/// it. Answers whether `Take` would not wait.
bool Request(const Texture& texture);
/// Starts every requested decode now, side by side: a picture is about to wait for them all.
void HurryRequested();
/// Returns once every requested decode under way has finished: for a host on a virtual clock that draws no frames,
/// whose time stands still while a picture being baked waits for its pages.
void AwaitRequested();
/// What to upload: decoded earlier, or now. Never null or empty.
std::shared_ptr<const Bitmap> Take(const Texture& texture);

/// How long `Take` has held up the main thread so far.
double millisecondsTaken();
/// The pixels of the decodes under way and of the pages decoded and not yet taken.
std::size_t bytesHeld();

}  // namespace kio::TextureLoader
