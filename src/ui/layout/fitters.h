// In these three `rt` is the component's own object and `canvas` that of the root canvas, unless others are set.
#pragma once

#include "engine/math/vector.h"
#include "engine/object/object.h"

namespace kio {

/// Shrinks a rectangle that is wider than the canvas.
class RectTransformScaleFitterHorizontal : public Component {
public:
    bool scaleOnAwake = false;
    Ref<Object> canvas;
    Ref<Object> rt;

    void Scale();

    void OnAdded() override { rt = object(); }
    void OnCreate() override;
};

/// Enlarges a rectangle on tall screens.
class RectTransformScaleFitterVertical : public Component {
public:
    float defaultScale = 1;
    float maxScale = 1.2f;
    float canvasDefaultHeight = 1920;
    float canvasMaxHeight = 2400;
    Ref<Object> canvas;
    Ref<Object> rt;

    void Scale();

    void OnAdded() override { rt = object(); }
    void OnCreate() override { Scale(); }
};

/// Gives a rectangle its default size, or as much of it as fits in `targetRt`.
class RectTransformSizeLimiter : public Component {
public:
    Vec2 defaultSize{1500, 1500};
    Ref<Object> rt;
    /// The parent, unless another is set.
    Ref<Object> targetRt;
    Vec2 padding;

    void Resize();

    void OnAdded() override;
    void OnCreate() override { Resize(); }
};

}  // namespace kio
