#pragma once

#include <array>

#include "engine/animation/curve.h"
#include "ui/images/sprite_graphic.h"

namespace kio {

struct Corners {
    Vec2 BL;
    Vec2 TL;
    Vec2 TR;
    Vec2 BR;

    friend bool operator==(const Corners&, const Corners&) = default;
};

/// A sprite on a 5 x 5 grid, so that it can be sliced, mirrored, bent at its corners and tinted by a gradient.
/// A larger `pixelsPerUnitMultiplier` draws the border smaller.
class ImageV2 : public SpriteGraphic {
public:
    enum class SliceType {
        Simple,
        Sliced,
        /// The sprite is the left half of the picture.
        SlicedHalf,
        /// The sprite is its bottom left quarter.
        SlicedQuarter,
    };
    enum class GradientType { None, Vertical, Horizontal };
    /// How the gradient meets the graphic's own colour.
    enum class GradientBlendType { Add, Multiply, Override };

    ImageV2() { bakesColor = true; }

    void SetSliceType(SliceType type) { Change(sliceType_, type); }
    /// Each moves its own corner fully, and fades out towards the opposite edges.
    void SetCornerOffsets(const Corners& offsets) { Change(cornerOffsets_, offsets); }
    void SetGradient(GradientType type, const Gradient& gradient,
                     GradientBlendType blend = GradientBlendType::Multiply);
    void SetNativeSize();

protected:
    void PopulateMesh(Mesh& mesh) override;

private:
    std::array<GridLine, 5> Lines(float Vec2::* axis, bool mirrored) const;
    Color ColorAt(Vec2 position) const;
    Vec2 Bent(Vec2 position) const;

    SliceType sliceType_ = SliceType::Simple;
    Corners cornerOffsets_;
    GradientType gradientType_ = GradientType::None;
    GradientBlendType gradientBlendType_ = GradientBlendType::Multiply;
    Gradient gradient_;
};

}  // namespace kio
