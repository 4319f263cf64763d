#pragma once

#include <optional>

#include "engine/canvas/drawable.h"
#include "engine/graphics/sprite.h"

namespace kio {

/// A sprite around its pivot, in world units. Below a canvas, scale its object by `kCanvasUnitsPerWorldUnit`.
class WorldSprite : public Drawable {
public:
    const Sprite& sprite() const { return sprite_; }
    void SetSprite(const Sprite& sprite) { Change(sprite_, sprite); }

    /// The sprite's own size, until one is set.
    Vec2 size() const;
    /// A sprite with a border is sliced to this size; any other is stretched.
    void SetSize(Vec2 size) { Change(size_, std::optional(size)); }

    /// Mirrors about the pivot.
    bool flipX() const { return flipX_; }
    bool flipY() const { return flipY_; }
    void SetFlipX(bool flip) { Change(flipX_, flip); }
    void SetFlipY(bool flip) { Change(flipY_, flip); }

    const Texture* texture() const override { return sprite_ ? sprite_->texture.get() : nullptr; }

protected:
    using Drawable::Drawable;
    void PopulateMesh(Mesh& mesh) override;

private:
    Sprite sprite_;
    std::optional<Vec2> size_;
    bool flipX_ = false;
    bool flipY_ = false;
};

class SpriteRenderer : public WorldSprite {
public:
    SpriteRenderer() : WorldSprite(Role::Drawable) {}
};

/// An unseen shape for drawables with a `maskInteraction`. It reaches those in its nearest sorting group; with no
/// group, all of them.
class SpriteMask : public WorldSprite {
public:
    /// What is sorted after `back`, up to and including `front`.
    struct Range {
        SortKey back;
        SortKey front;
    };

    SpriteMask() : WorldSprite(Role::SpriteMask) {}

    /// Narrows its reach. A nested group is in range or not as a whole.
    std::optional<Range> range;
    /// The shape is where the sprite's alpha reaches this.
    float alphaCutoff = 0.5f;
};

/// Draws a given mesh, in its object's units.
class MeshRenderer : public Drawable {
public:
    void SetMesh(Mesh mesh);
    void SetTexture(TexturePtr texture) { texture_ = std::move(texture); }
    const Texture* texture() const override { return texture_.get(); }

protected:
    void PopulateMesh(Mesh& mesh) override { mesh = source_; }

private:
    Mesh source_;
    TexturePtr texture_;
};

}  // namespace kio
