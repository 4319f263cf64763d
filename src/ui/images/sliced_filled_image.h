#pragma once

#include "ui/images/sprite_graphic.h"

namespace kio {

struct SliceLines;

/// The fill of a progress bar: a sprite sliced over the whole rectangle, and uncovered up to a front.
/// A larger `pixelsPerUnitMultiplier` draws the border smaller.
class SlicedFilledImage : public SpriteGraphic {
public:
    /// Where the front moves as the bar fills.
    enum class FillDirection { Right, Left, Up, Down };

    /// Above 0, touches land only on the filled part, where the sprite is at least this opaque.
    float alphaHitTestMinimumThreshold = 0;

    float fillAmount() const { return fillAmount_; }
    /// Clamped to 0..1.
    void SetFillAmount(float amount) { Change(fillAmount_, Clamp01(amount)); }

    /// The parts of the length that are shown at fill 0 and at fill 1.
    Vec2 fillMinMax() const { return fillMinMax_; }
    void SetFillMinMax(Vec2 range) { Change(fillMinMax_, range); }
    /// The part of the length that is shown now.
    float fillAmountAdjusted() const { return Lerp(fillMinMax_.x, fillMinMax_.y, fillAmount_); }

    FillDirection fillDirection() const { return fillDirection_; }
    void SetFillDirection(FillDirection direction) { Change(fillDirection_, direction); }
    bool fillCenter() const { return fillCenter_; }
    void SetFillCenter(bool fillCenter) { Change(fillCenter_, fillCenter); }

    /// Stands in for the sprite while it is set.
    const Sprite& overrideSprite() const { return overrideSprite_; }
    void SetOverrideSprite(const Sprite& sprite) { Change(overrideSprite_, sprite); }
    const Sprite& activeSprite() const { return overrideSprite_ ? overrideSprite_ : sprite(); }

    /// The smallest size that shows the border whole.
    Vec2 preferredSize() const;

    const Texture* texture() const override { return activeSprite() ? activeSprite()->texture.get() : nullptr; }
    bool IsHit(Vec2 worldPoint) const override;

protected:
    void PopulateMesh(Mesh& mesh) override;

private:
    SliceLines Columns() const;
    SliceLines Rows() const;
    Rect FilledRect() const;

    Sprite overrideSprite_;
    Vec2 fillMinMax_{0, 1};
    float fillAmount_ = 1;
    FillDirection fillDirection_ = FillDirection::Right;
    bool fillCenter_ = true;
};

}  // namespace kio
