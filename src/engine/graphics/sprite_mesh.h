#pragma once

#include "engine/graphics/mesh.h"
#include "engine/graphics/sprite.h"

namespace kio {

enum class FillMethod { Horizontal, Vertical, Radial };
/// The edge that a fill starts from. A radial fill sweeps round the centre, starting at the middle of that edge.
enum class FillOrigin { Left, Bottom, Right, Top };

struct ImageFill {
    FillMethod method = FillMethod::Horizontal;
    /// A linear fill starts at the far end for `Right` and `Top`, else at the near one.
    FillOrigin origin = FillOrigin::Left;
    bool clockwise = true;

    friend constexpr bool operator==(const ImageFill&, const ImageFill&) = default;
};

/// Stretches the sprite over `rect`.
void AddSimpleSprite(Mesh& mesh, const SpriteData& sprite, const Rect& rect);

/// Stretches all but the sprite's border, which is drawn at `borderScale` and shrinks where `rect` is too small.
void AddSlicedSprite(Mesh& mesh, const SpriteData& sprite, const Rect& rect, float borderScale, bool fillCenter = true);

/// Uncovers `amount` (0 to 1) of the sprite stretched over `rect`.
void AddFilledSprite(Mesh& mesh, const SpriteData& sprite, const Rect& rect, ImageFill fill, float amount);

}  // namespace kio
