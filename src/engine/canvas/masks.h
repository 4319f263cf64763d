#pragma once

#include "engine/canvas/canvas_element.h"
#include "engine/math/rect.h"

namespace kio {

// Both kinds hold for drawing and for touches, over what is drawn in canvas order below their object. They end at a
// nested canvas with an order of its own.

/// Cuts to the upright rectangle around its object. Much cheaper than a `Mask`.
class RectClip : public CanvasElement {
public:
    RectClip() : CanvasElement(Role::RectClip) {}

    /// Negative values widen the clip.
    Insets padding;

    Rect WorldRect() const;
};

/// Cuts to the shape of its object's graphic, whatever that graphic's colour; touches, to the object's rectangle.
class Mask : public CanvasElement {
public:
    /// Masks nested deeper are ignored.
    static constexpr int kMaxDepth = 7;

    Mask() : CanvasElement(Role::Mask) {}

    bool showMaskGraphic = true;
    /// The shape is where the graphic's alpha reaches this.
    float alphaCutoff = 0.5f;
};

}  // namespace kio
