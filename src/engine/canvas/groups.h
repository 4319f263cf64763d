#pragma once

#include "engine/canvas/canvas_element.h"

namespace kio {

/// Sorts what is on and below its object among itself, and places the result as one.
class SortingGroup : public SortedElement {
public:
    SortingGroup() : SortedElement(Role::SortingGroup) {}

    /// As `Drawable::inCanvasOrder`.
    bool inCanvasOrder = false;
};

/// Fades everything on and below its object, nested canvases and world renderers included.
class CanvasGroup : public CanvasElement {
public:
    CanvasGroup() : CanvasElement(Role::CanvasGroup) {}

    float alpha = 1;
    /// False lets touches pass through to what lies behind.
    bool blocksRaycasts = true;
};

}  // namespace kio
