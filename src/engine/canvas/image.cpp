/*
 * Builds the meshes for images and raw textures from their object's rectangle. The image type
 * picks the sprite builder; simple and filled sprites go through the fitted rectangle, sliced ones
 * take the whole.
 */
#include "engine/canvas/image.h"

#include <algorithm>

#include "engine/object/object.h"

namespace kio {

void Image::SetFill(ImageFill fill) {
    Change(fill_, fill);
    SetType(ImageType::Filled);
}

void Image::SetNativeSize() {
    if (!sprite_) return;
    object().SetAnchors(object().anchorMin(), object().anchorMin());
    object().SetSizeDelta(sprite_->size);
}

Rect Image::DrawnRect() const {
    const Rect rect = object().rect();
    if (!preserveAspect_ || !sprite_) return rect;
    // The smaller ratio fits both sides. A 100 x 50 sprite in a 200 x 200 rectangle has ratios 2
    // and 4, so it becomes 200 x 100, and a pivot of 0.5 leaves 50 below it.
    const Vec2 size = sprite_->size * std::min(rect.width / sprite_->size.x, rect.height / sprite_->size.y);
    const Vec2 corner = rect.min() + (rect.size() - size) * object().pivot();
    return Rect::FromCorners(corner, corner + size);
}

void Image::PopulateMesh(Mesh& mesh) {
    if (object().rect().empty()) return;
    const SpriteData plain;
    const SpriteData& sprite = sprite_ ? *sprite_ : plain;
    switch (type_) {
        case ImageType::Simple: return AddSimpleSprite(mesh, sprite, DrawnRect());
        case ImageType::Sliced: return AddSlicedSprite(mesh, sprite, object().rect(), borderScale_, fillCenter_);
        case ImageType::Filled: return AddFilledSprite(mesh, sprite, DrawnRect(), fill_, fillAmount_);
    }
}

void RawImage::PopulateMesh(Mesh& mesh) {
    // The part is counted from the bottom, texture rows from the top, so v is turned over: the
    // whole texture runs from (0, 1) to (1, 0).
    mesh.AddQuad(object().rect(), {uvRect_.x, 1 - uvRect_.y}, {uvRect_.xMax(), 1 - uvRect_.yMax()});
}

}  // namespace kio
