#pragma once

#include <cstdint>
#include <vector>

#include "engine/canvas/draw_order.h"
#include "engine/render/batcher.h"

namespace kio {

/// Turns the drawing order into a draw list. A mask is marked in the stencil just before the first thing that needs
/// it, and wiped when something needs another, so one with nothing in view costs nothing.
class Painter {
public:
    /// The list is valid until the next call.
    const DrawList& Paint(const DrawOrder& order, const Rect& view, Color background);

private:
    struct MarkedMask {
        int index;
        Rect bounds;
    };

    struct OwnMark {
        Rect bounds;
        std::uint8_t bits;
    };

    void PaintItem(const DrawOrder::Item& item);
    void PaintOutline(const Mesh& mesh, MeshPlacement placement, const Material& material, float width);
    /// Leaves exactly this mask and those around it marked.
    void UseMask(int index);
    /// Leaves the sprite masks that reach the item marked, and returns whether any touches `bounds`.
    bool UseSpriteMasks(const DrawOrder::Item& item, const Rect& bounds);
    Rect Mark(Drawable& shape, std::uint8_t bit, float alphaCutoff);
    void Wipe(const Rect& bounds, std::uint8_t bit);

    const DrawOrder* order_ = nullptr;
    Rect view_;
    Batcher batcher_;
    /// Outermost first.
    std::vector<MarkedMask> markedMasks_;
    /// What materials have marked by themselves. It lasts until a mask is marked, which shares its bits.
    std::vector<OwnMark> ownMarks_;
    std::vector<SpriteMask*> markedSpriteMasks_;
    std::vector<SpriteMask*> wantedSpriteMasks_;
    Mesh wipeMesh_;
};

}  // namespace kio
