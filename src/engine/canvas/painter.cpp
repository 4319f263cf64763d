/*
 * Walks the shown items from back to front and feeds their meshes to the batcher, slipping stencil
 * marks and wipes in between as the masks in force change. The lists of marked masks mirror what
 * the stencil holds at that point of the draw list, so each mark or wipe must be recorded in step
 * with them. They start empty with every list. Nested masks, sprite masks and materials that write
 * the stencil share its eight bits.
 */
#include "engine/canvas/painter.h"

#include <cmath>

#include "engine/canvas/masks.h"
#include "engine/canvas/renderers.h"

namespace kio {
namespace {

/// The bits below it belong to nested masks.
constexpr std::uint8_t kSpriteMaskBit = 1 << Mask::kMaxDepth;
/// For a material that writes the stencil itself.
constexpr float kOwnStencilCutoff = 0.01f;

// Depth counts from 1: depth 1 owns bit 1, depth 3 bit 4, and the deepest, 7, bit 64, just under
// the sprite masks' 128.
std::uint8_t BitOfDepth(std::size_t depth) { return static_cast<std::uint8_t>(1 << (depth - 1)); }

/// A rim grows with its object: in canvas units for a graphic, in a sprite's own for the rest.
float OutlineWidth(const Drawable& drawable, const Material& material) {
    return material.outlineWidth / (dynamic_cast<const Graphic*>(&drawable) ? 1 : kCanvasUnitsPerWorldUnit);
}

}  // namespace

const DrawList& Painter::Paint(const DrawOrder& order, const Rect& view, Color background) {
    order_ = &order;
    view_ = view;
    markedMasks_.clear();
    ownMarks_.clear();
    markedSpriteMasks_.clear();
    batcher_.Begin(view, background);
    for (const DrawOrder::Item* item : order.items()) {
        if (item->shown) PaintItem(*item);
    }
    return batcher_.Finish();
}

void Painter::PaintItem(const DrawOrder::Item& item) {
    auto& drawable = static_cast<Drawable&>(*item.element);
    const Color tint = drawable.tint().WithAlpha(drawable.tint().a * item.alpha);
    if (tint.a <= 0) return;

    const Affine toWorld = drawable.MeshToWorld();
    const Rect bounds = toWorld.Bounds(drawable.meshBounds());
    if (bounds.empty() || !bounds.Overlaps(view_) || (item.clip && bounds.Intersection(*item.clip).empty())) return;

    Material material = drawable.material;
    Stencil& stencil = material.stencil;
    const bool marks = stencil.op != StencilOp::Keep;
    // A material that writes the stencil shares bits with the masks, so all marked masks are wiped
    // first. The next item that needs one marks it again.
    UseMask(marks ? DrawOrder::kNone : item.mask);
    if (marks) ownMarks_.push_back({bounds, stencil.writeMask});
    // A material with a stencil of its own keeps it, even below a mask.
    if (item.mask != DrawOrder::kNone && !stencil.used()) stencil = Stencil::InsideMasks(order_->mask(item.mask).depth);
    if (drawable.maskInteraction != MaskInteraction::None) {
        const bool inside = drawable.maskInteraction == MaskInteraction::VisibleInsideMask;
        // The comparison is for equality, so a set reference bit asks for inside and a clear one
        // for outside. Within two nested masks, inside tests 131 under 131, and outside 3 under
        // 131.
        if (UseSpriteMasks(item, bounds)) {
            if (!stencil.used()) stencil = Stencil::InsideMasks(0);
            stencil.readMask |= kSpriteMaskBit;
            if (inside) stencil.reference |= kSpriteMaskBit;
        } else if (inside) {
            // With no sprite mask near, nothing can be inside one. An item wanted outside is
            // simply drawn without the extra test.
            return;
        }
    }
    drawable.ModifyMaterial(material);

    const float alphaCutoff = stencil.op == StencilOp::Keep ? 0 : kOwnStencilCutoff;
    const MeshPlacement placement{.toWorld = toWorld,
                                  .bounds = bounds,
                                  .texture = drawable.texture(),
                                  .tint = tint,
                                  .shading = material.shading,
                                  .state = {stencil, item.clip, alphaCutoff}};
    const Mesh& mesh = drawable.mesh();
    // The rim goes first so that the mesh itself covers its middle.
    if (material.shading == Shading::Outline) PaintOutline(mesh, placement, material, OutlineWidth(drawable, material));
    batcher_.Add(mesh, placement);
}

// The shape is stamped in a ring. Unlike a shader that looks around each pixel, this needs no empty margin in the
// atlas.
void Painter::PaintOutline(const Mesh& mesh, MeshPlacement placement, const Material& material, float width) {
    if (width <= 0) return;
    // About half of the stamps overlap on the rim; together they reach the alpha asked for.
    const auto count = static_cast<float>(material.outlineDirections);
    const float alpha = Clamp01(material.outlineColor.a * placement.tint.a);
    // Solves for the stamp alpha whose pile of count / 2 gives the wanted one. For 0.5 in 16
    // directions, each stamp gets 1 - 0.5^(1/8), about 0.083.
    placement.tint = material.outlineColor.WithAlpha(1 - std::pow(1 - alpha, 2 / count));
    placement.silhouette = true;
    const Affine toWorld = placement.toWorld;
    for (int i = 0; i < material.outlineDirections; ++i) {
        const float angle = 2 * kPi * static_cast<float>(i) / count;
        // The offset passes through the object's matrix, so the rim turns and scales with it. It
        // starts from the saved matrix, as the placement's origin still holds the previous
        // stamp's.
        placement.toWorld.origin = toWorld.Point(Vec2{std::sin(angle), std::cos(angle)} * width);
        batcher_.Add(mesh, placement);
    }
}

void Painter::UseMask(int index) {
    const std::size_t depth = index == DrawOrder::kNone ? 0 : order_->mask(index).depth;
    // The list works as a stack in which the mask of depth n sits at n - 1. If this mask is
    // already there, only deeper ones need to go.
    if (depth > 0 && (markedMasks_.size() < depth || markedMasks_[depth - 1].index != index)) {
        const DrawOrder::StencilMask& mask = order_->mask(index);
        // Marking the parent first also drops whatever is deeper than it, so the push below lands
        // at the right depth. With B marked inside A, a request for its sibling C keeps A, wipes B
        // and then marks C with B's bit.
        UseMask(mask.parent);
        // Left in place, these bits would count as part of the new mask.
        for (const OwnMark& mark : ownMarks_) Wipe(mark.bounds, mark.bits);
        ownMarks_.clear();
        markedMasks_.push_back({index, Mark(*mask.shape, BitOfDepth(depth), mask.mask->alphaCutoff)});
    }
    for (; markedMasks_.size() > depth; markedMasks_.pop_back()) {
        // The size is the depth of the last entry, so it must be read before the pop.
        Wipe(markedMasks_.back().bounds, BitOfDepth(markedMasks_.size()));
    }
}

bool Painter::UseSpriteMasks(const DrawOrder::Item& item, const Rect& bounds) {
    order_->FindSpriteMasks(item, wantedSpriteMasks_);
    std::erase_if(wantedSpriteMasks_, [&](SpriteMask* mask) { return !mask->bounds().Overlaps(bounds); });
    // Earlier marks stay both in the stencil and in the list; this item does not read their bit.
    if (wantedSpriteMasks_.empty()) return false;
    if (wantedSpriteMasks_ != markedSpriteMasks_) {
        // All sprite masks share one bit, so their shapes add up. Every old one is wiped before
        // any new one is marked, or a wipe could cut into a new shape that overlaps it.
        for (SpriteMask* mask : markedSpriteMasks_) Wipe(mask->bounds(), kSpriteMaskBit);
        for (SpriteMask* mask : wantedSpriteMasks_) Mark(*mask, kSpriteMaskBit, mask->alphaCutoff);
        markedSpriteMasks_ = wantedSpriteMasks_;
    }
    return true;
}

Rect Painter::Mark(Drawable& shape, std::uint8_t bit, float alphaCutoff) {
    const Rect bounds = shape.bounds();
    // Writes its own bit alone and tests nothing, so a nested mask is marked even where it sticks
    // out of its parent. Items inside compare both bits, which leaves just the overlap.
    const Stencil stencil{.reference = bit, .op = StencilOp::Replace, .writeMask = bit, .writesColor = false};
    batcher_.Add(shape.mesh(), {.toWorld = shape.MeshToWorld(),
                                .bounds = bounds,
                                .texture = shape.texture(),
                                .state = {.stencil = stencil, .alphaCutoff = alphaCutoff}});
    return bounds;
}

void Painter::Wipe(const Rect& bounds, std::uint8_t bit) {
    // A little wider, so that rounding leaves no row of pixels marked.
    const Rect wider = Rect::Around(bounds.center(), bounds.size() + view_.size() / 100);
    wipeMesh_.Clear();
    wipeMesh_.AddQuad(wider, {}, {});
    const Stencil stencil{.op = StencilOp::Zero, .writeMask = bit, .writesColor = false};
    batcher_.Add(wipeMesh_, {.bounds = wider, .state = {stencil}});
}

}  // namespace kio
