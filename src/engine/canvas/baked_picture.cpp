/*
 * Replaces a subtree with a picture of itself. LateUpdate draws the content into a texture, shows
 * that through a child image and switches the content off. A request, a changed size or growth on
 * screen turns the content back on first and bakes it again in a later frame. The request stays in
 * wanted_ until a bake succeeds.
 */
#include "engine/canvas/baked_picture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/base/immortal.h"
#include "engine/canvas/camera.h"
#include "engine/canvas/drawing.h"
#include "engine/canvas/image.h"
#include "engine/canvas/screen.h"
#include "engine/object/layout.h"
#include "engine/object/object.h"
#include "engine/runtime/time.h"

namespace kio {
namespace {

/// Larger than any picture a screen shows small.
constexpr float kLargestSide = 2048;

/// Each bake draws a whole picture: one a frame, so that several that are asked for together share no frame.
struct LastBake {
    std::int64_t frame = -1;
};

}  // namespace

void BakedPicture::OnAdded() {
    image_ = object().AddChild("Baked", Fill()).Add<RawImage>();
    image_->object().SetActive(false);
}

void BakedPicture::Bake() { wanted_ = true; }

bool BakedPicture::isBaked() const { return image_ && image_->object().activeSelf(); }

Vec2 BakedPicture::ShownPixels() const {
    const Rect view = Camera::MainView();
    if (view.height <= 0) return {};
    const float pixelsPerUnit = Screen::viewport().height / view.height;
    const Affine& matrix = object().worldMatrix();
    const Vec2 size = object().size();
    const auto side = [&](float units, Vec2 axis) {
        // With a viewport 1080 pixels high over a view of 10 units, a side of 2.5 units at scale 1
        // takes 270 pixels.
        return std::clamp(std::ceil(units * axis.Length() * pixelsPerUnit), 0.f, kLargestSide);
    };
    return {side(size.x, matrix.xAxis), side(size.y, matrix.yAxis)};
}

void BakedPicture::LateUpdate() {
    if (!content || !image_) return;
    const Vec2 pixels = ShownPixels();
    // A picture that shrinks on screen is kept, since it still has pixels enough. Sides stop
    // growing at kLargestSide, so zooming in further asks for no more bakes.
    if (isBaked() && (object().size() != bakedSize_ || pixels.x > bakedPixels_.x || pixels.y > bakedPixels_.y)) {
        wanted_ = true;
    }
    if (!wanted_ || pixels.x < 1 || pixels.y < 1) return;
    if (!content->activeSelf()) {
        // Drawn as it is while its pages come back.
        content->SetActive(true);
        image_->object().SetActive(false);
        return;
    }
    std::int64_t& lastBake = Immortal<LastBake>().frame;
    // Another picture was baked in this frame. The request stands, and the next frame tries again.
    if (lastBake == Time::frame()) return;
    TexturePtr picture = kio::Bake(*content, object(), static_cast<int>(pixels.x), static_cast<int>(pixels.y));
    if (!picture) return;
    lastBake = Time::frame();
    picture_ = std::move(picture);
    image_->SetTexture(picture_);
    image_->object().SetActive(true);
    // Switched off only after the image has its texture and shows, so a failed bake leaves the
    // content visible.
    content->SetActive(false);
    bakedSize_ = object().size();
    bakedPixels_ = pixels;
    wanted_ = false;
}

}  // namespace kio
