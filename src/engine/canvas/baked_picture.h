#pragma once

#include "engine/graphics/texture.h"
#include "engine/math/vector.h"
#include "engine/object/component.h"

namespace kio {

class RawImage;

/// Draws its content once into a picture of its own, at the size that its rectangle is shown at on this screen, and
/// then shows that picture and switches the content off, so that the pages it was drawn from can leave the device: for
/// what is shown small and still, like a room in a frame. The picture is drawn on the device and stays there, never
/// read back. Until every page the content needs has been decoded, the content is drawn as it is, and the picture
/// waits for a later frame: a bake never waits for a picture file. Pictures asked for together are baked one a frame.
///
/// It bakes again when asked, when its rectangle changes size, and when it is shown larger than it was baked at.
/// Shown smaller, as while it shrinks away, the picture is only scaled down.
class BakedPicture : public Component {
public:
    /// What it bakes: an object below this one. It stays as it is until `Bake` is called.
    Ref<Object> content;

    /// Bakes the content as it is now, in the first frame that has its pages, and shows it from then on.
    void Bake();
    /// Whether the picture shows, rather than the content.
    bool isBaked() const;
    /// The latest picture: null before the first bake.
    const TexturePtr& picture() const { return picture_; }

    void OnAdded() override;
    void LateUpdate() override;

private:
    /// Of the rectangle, on this screen.
    Vec2 ShownPixels() const;

    Ref<RawImage> image_;
    TexturePtr picture_;
    bool wanted_ = false;
    Vec2 bakedSize_;
    Vec2 bakedPixels_;
};

}  // namespace kio
