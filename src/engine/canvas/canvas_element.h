#pragma once

#include <compare>
#include <cstdint>

#include "engine/object/component.h"

namespace kio {

/// A component that has a say in what is drawn or hit. A disabled one has none.
class CanvasElement : public Component {
public:
    enum class Role : std::uint8_t {
        Drawable,
        SpriteMask,
        Collider,
        Canvas,
        SortingGroup,
        CanvasGroup,
        RectClip,
        Mask
    };

    Role role() const { return role_; }
    CanvasElement* AsCanvasElement() final { return this; }

protected:
    explicit CanvasElement(Role role) : role_(role) {}

private:
    Role role_;
};

/// Back to front.
enum class SortingLayer : std::uint8_t { Background, Default, UI, Popup, Overlay, System };

struct SortKey {
    SortingLayer layer = SortingLayer::Default;
    int order = 0;

    friend constexpr auto operator<=>(const SortKey&, const SortKey&) = default;
};

/// Something with a place in the drawing order: by layer, then order, then z (far first), then hierarchy.
class SortedElement : public CanvasElement {
public:
    SortingLayer sortingLayer = SortingLayer::Default;
    int sortingOrder = 0;

    void SetSorting(SortingLayer layer, int order) {
        sortingLayer = layer;
        sortingOrder = order;
    }
    SortKey sortKey() const { return {sortingLayer, sortingOrder}; }

protected:
    using CanvasElement::CanvasElement;
};

}  // namespace kio
