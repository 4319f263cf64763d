#pragma once

#include "engine/canvas/image.h"

namespace kio {

/// Maps a progress from 0 to 1 into a part of a filled image's range.
class ImageFillMinMax : public Component {
public:
    Vec2 fillMinMax{0, 1};
    /// The image of its own object, unless another is set.
    Ref<Image> image;

    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);

    void OnAdded() override;

private:
    float fillAmount_ = 0;
};

/// An image that shows only outside the `Mask` above it: a dimmer with a hole.
class ImageInverseMask : public Image {
public:
    void ModifyMaterial(Material& forRendering) const override;
};

/// Scrolls a repeating texture without end.
class RawImageAnimator : public Component {
public:
    Ref<RawImage> target;
    /// In textures a second.
    Vec2 speed;

    void Update() override;
};

}  // namespace kio
