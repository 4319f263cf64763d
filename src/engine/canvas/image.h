#pragma once

#include "engine/canvas/drawable.h"
#include "engine/graphics/sprite_mesh.h"

namespace kio {

enum class ImageType { Simple, Sliced, Filled };

/// Shows a sprite in its rectangle; with none, plain colour.
class Image : public Graphic {
public:
    const Sprite& sprite() const { return sprite_; }
    void SetSprite(const Sprite& sprite) { Change(sprite_, sprite); }
    ImageType type() const { return type_; }
    void SetType(ImageType type) { Change(type_, type); }
    /// A simple or filled sprite keeps its shape, placed in the rectangle by the pivot.
    void SetPreserveAspect(bool preserve) { Change(preserveAspect_, preserve); }

    /// How large a sliced sprite's border is drawn.
    void SetBorderScale(float scale) { Change(borderScale_, scale); }
    void SetFillCenter(bool fillCenter) { Change(fillCenter_, fillCenter); }

    /// Also makes it `ImageType::Filled`.
    void SetFill(ImageFill fill);
    float fillAmount() const { return fillAmount_; }
    /// Clamped to 0..1.
    void SetFillAmount(float amount) { Change(fillAmount_, Clamp01(amount)); }

    /// Gives the object the sprite's size, drawing stretched anchors together.
    void SetNativeSize();

    const Texture* texture() const override { return sprite_ ? sprite_->texture.get() : nullptr; }

protected:
    void PopulateMesh(Mesh& mesh) override;

private:
    Rect DrawnRect() const;

    Sprite sprite_;
    ImageType type_ = ImageType::Simple;
    ImageFill fill_;
    float fillAmount_ = 1;
    float borderScale_ = 1;
    bool fillCenter_ = true;
    bool preserveAspect_ = false;
};

/// Shows a texture in its rectangle.
class RawImage : public Graphic {
public:
    void SetTexture(TexturePtr texture) { texture_ = std::move(texture); }
    const Texture* texture() const override { return texture_.get(); }

    /// The part shown, in textures from the bottom left corner. Beyond 0..1, a texture that `repeats` is tiled.
    const Rect& uvRect() const { return uvRect_; }
    void SetUvRect(const Rect& uvRect) { Change(uvRect_, uvRect); }

protected:
    void PopulateMesh(Mesh& mesh) override;

private:
    TexturePtr texture_;
    Rect uvRect_{0, 0, 1, 1};
};

}  // namespace kio
