// In these three, `pixelsPerUnitMultiplier` is the size at which one unit of the sprite is drawn.
#pragma once

#include "ui/images/sprite_graphic.h"

namespace kio {

/// A symmetric picture from a sprite that holds its left half.
class ImageFromHalf : public SpriteGraphic {
public:
    /// Which strip, at the sprite's right edge, stretches to the centre line.
    enum class SliceType { Normalized, Pixels, UseSpriteBorder, LastPixel, None };

    void SetSliceType(SliceType type) { Change(sliceType_, type); }
    void SetSliceSizePixel(float size) { Change(sliceSizePixel_, size); }
    void SetSliceSizeNormalized(float size) { Change(sliceSizeNormalized_, size); }
    /// The part by which the top edge is narrower than the bottom one.
    void SetSkewTop(float skew) { Change(skewTop_, skew); }
    void SetNativeSize() { SetSizeInSprites({2, 1}); }

protected:
    void PopulateMesh(Mesh& mesh) override;

private:
    float UnstretchedFraction() const;
    std::vector<GridLine> Columns() const;

    SliceType sliceType_ = SliceType::Normalized;
    float sliceSizePixel_ = 0;
    float sliceSizeNormalized_ = 0;
    float skewTop_ = 0;
};

/// A picture that is symmetric on both axes, from a sprite that holds its bottom left quarter.
class ImageFromQuarter : public SpriteGraphic {
public:
    void SetNativeSize() { SetSizeInSprites({2, 2}); }

protected:
    void PopulateMesh(Mesh& mesh) override;
};

/// Keeps the sprite's border and its centre at their own size, and stretches the bands between them.
class Image25Sliced : public SpriteGraphic {
public:
    /// Where the centre lies, in fractions of the rectangle.
    void SetMidOffset(Vec2 fraction) { Change(midOffset_, fraction); }
    void SetMidConstantOffset(Vec2 offset) { Change(midConstantOffset_, offset); }

protected:
    void PopulateMesh(Mesh& mesh) override;

private:
    Vec2 midOffset_{0.5f, 0.5f};
    Vec2 midConstantOffset_;
};

}  // namespace kio
