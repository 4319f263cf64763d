#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/object/component.h"

namespace kio {

class SpriteRenderer;

/// Draws a rim around the sprite renderer of its object, and around no other user of the sprite.
class SpriteOutlineStatic : public Component {
public:
    Ref<SpriteRenderer> spriteRenderer() const;
    Color color() const;
    void SetColor(Color color);

    Color outlineColor() const { return outlineColor_; }
    float outlineThickness() const { return outlineThickness_; }
    void SetOutlineColor(Color color);
    void SetOutlineThickness(float thickness);

    void OnCreate() override { Apply(); }

protected:
    virtual void Apply();

private:
    Color outlineColor_;
    float outlineThickness_ = 5;
};

/// A rim that is spread in 2 to the power of its resolution directions.
class SpriteOutlineDynamic : public SpriteOutlineStatic {
public:
    int outlineResolution() const { return outlineResolution_; }
    void SetOutlineResolution(int resolution);
    /// Those directions, clockwise from straight up.
    std::vector<Vec2> CalculateDisc() const;

private:
    void Apply() override;
    int directionCount() const;

    int outlineResolution_ = 5;
};

}  // namespace kio
