/*
 * Adjusts how images are drawn, by remapping a fill amount, inverting a stencil test and shifting
 * texture coordinates on each update.
 */
#include "ui/images/image_helpers.h"

#include "core/utils/geometry.h"
#include "engine/object/object.h"
#include "engine/runtime/time.h"

namespace kio {

void ImageFillMinMax::OnAdded() { image = object().Get<Image>(); }

void ImageFillMinMax::SetFillAmount(float amount) {
    // The amount is kept as given, but the image gets the mapped one: with `fillMinMax` {0.2,
    // 0.8}, 0.25 fills 0.35.
    fillAmount_ = amount;
    image->SetFillAmount(Utils::MapClamped(amount, 0, 1, fillMinMax.x, fillMinMax.y));
}

void ImageInverseMask::ModifyMaterial(Material& forRendering) const {
    // A material that uses no stencil has no mask to invert, and stays as it is.
    if (forRendering.stencil.used()) forRendering.stencil.compare = StencilCompare::NotEqual;
}

void RawImageAnimator::Update() {
    const Rect shown = target->uvRect();
    const Vec2 corner = shown.min() + speed * Time::delta();
    target->SetUvRect({corner.x, corner.y, shown.width, shown.height});
}

}  // namespace kio
