#pragma once

#include <cstdint>

#include "engine/canvas/canvas_element.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"
#include "engine/math/affine.h"

namespace kio {

/// Where a drawable shows, relative to the sprite masks that reach it.
enum class MaskInteraction : std::uint8_t { None, VisibleInsideMask, VisibleOutsideMask };

/// Anything that is drawn: a mesh, made again only after `SetDirty`. Moving, tinting and fading rebuild nothing.
class Drawable : public SortedElement {
public:
    /// How many meshes have been built since the program began.
    static std::uint64_t meshesBuilt();

    Material material;
    /// Below a canvas, it takes its place in the hierarchy's order and obeys masks and clips, and its own layer and
    /// order do not count. The default for graphics; sprites and particles may ask for it.
    bool inCanvasOrder = false;
    /// False ignores `Mask` and `RectClip`.
    bool maskable = true;
    MaskInteraction maskInteraction = MaskInteraction::None;

    /// Multiplies the colours of the mesh.
    Color color() const { return color_; }
    void SetColor(Color color);
    float alpha() const { return color_.a; }
    void SetAlpha(float alpha) { SetColor(color_.WithAlpha(alpha)); }

    void SetDirty() { dirty_ = true; }
    /// Up to date: built now if need be.
    const Mesh& mesh();
    /// Around the mesh, in its own units.
    const Rect& meshBounds();
    /// Around the mesh, in world units.
    Rect bounds();
    /// What the mesh's colours are multiplied by when drawn.
    Color tint() const { return bakesColor ? kWhite : color_; }

    /// Null draws plain colour.
    virtual const Texture* texture() const { return nullptr; }
    /// From the mesh's units to the world's: the object's matrix, unless overridden.
    virtual Affine MeshToWorld() const;
    /// A last say on the material, once the masks above have set its stencil.
    virtual void ModifyMaterial(Material& /*forRendering*/) const {}
    /// Whether a touch at this world point lands on it, masks and clips aside.
    virtual bool IsHit(Vec2 /*worldPoint*/) const { return false; }

protected:
    explicit Drawable(Role role = Role::Drawable) : SortedElement(role) {}

    /// Fills the empty `mesh`. It must not add or remove objects or components.
    virtual void PopulateMesh(Mesh& mesh) = 0;
    /// Runs whenever the mesh is asked for: the place to notice a change and call `SetDirty`.
    virtual void CheckDirty() {}

    /// Stores a value that the mesh depends on.
    template <class T>
    void Change(T& field, const T& value) {
        if (field == value) return;
        field = value;
        SetDirty();
    }

    /// For a mesh that does more with `color()` than multiply: it is rebuilt when that changes, and is not tinted.
    bool bakesColor = false;

private:
    Color color_;
    bool dirty_ = true;
    Mesh mesh_;
    Rect meshBounds_;
};

/// A drawable that fills its object's rectangle, and is rebuilt when that changes. By itself, with plain colour.
class Graphic : public Drawable {
public:
    Graphic() { inCanvasOrder = true; }

    /// Touches land on its rectangle, however transparent it is.
    bool raycastTarget = false;
    /// Negative values widen the touchable area.
    Insets raycastPadding;

    bool IsHit(Vec2 worldPoint) const override;

protected:
    void PopulateMesh(Mesh& mesh) override;
    void CheckDirty() override;

private:
    Rect builtRect_;
};

/// Whether `worldPoint` lies in `localRect` of `object`. Never, while the object is scaled to nothing.
bool ContainsWorldPoint(const Object& object, const Rect& localRect, Vec2 worldPoint);

}  // namespace kio
