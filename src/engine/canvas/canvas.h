#pragma once

#include <span>

#include "engine/canvas/canvas_element.h"
#include "engine/math/affine.h"

namespace kio {

class Camera;

/// Draws the graphics on and below its object in hierarchy order.
///
/// A root canvas owns its object's size, position and scale: from the moment it is added they cover its camera's view,
/// so graphics and sprites share world coordinates. To move or scale a screen, move a child. A canvas below another is
/// nested: it keeps its own rectangle, and serves for `overrideSorting` and `receivesInput`.
class Canvas : public SortedElement {
public:
    /// One side grows beyond this to match the screen's shape.
    static constexpr Vec2 kReferenceSize{1080, 1920};

    Canvas() : SortedElement(Role::Canvas) { sortingLayer = SortingLayer::UI; }

    /// The nearest canvas on or above `object`. May be empty.
    static Ref<Canvas> Of(const Object& object);
    /// Brings every root canvas up to date with the screen and its camera.
    static void FitAll();
    /// Every canvas there is, nested ones too, in the order they were made. Some may have been destroyed since.
    static std::span<const Ref<Canvas>> All();

    /// A nested canvas is placed by its own layer and order, clear of the masks and clips above it.
    /// It starts with the layer and order of the canvas above.
    bool overrideSorting = false;
    /// False lets touches pass through its graphics, except those of canvases nested in it.
    bool receivesInput = true;

    bool isRoot() const;
    Ref<Canvas> rootCanvas();
    /// The camera it was given while that lives, else the main one. May be empty.
    Ref<Camera> camera() const;
    void SetCamera(Ref<Camera> camera);
    /// Screen pixels to one canvas unit.
    static float scaleFactor();

    void OnAdded() override;
    /// Follows a camera that moved or ended, also in frames that are not drawn.
    void LateUpdate() override { Fit(); }

private:
    Ref<Canvas> Above() const;
    void Fit();

    Ref<Camera> camera_;
    Rect fittedView_;
    Affine fittedParent_;
};

}  // namespace kio
