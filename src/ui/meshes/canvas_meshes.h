#pragma once

#include <utility>

#include "engine/canvas/drawable.h"

namespace kio {

/// A graphic that fits a given mesh to its rectangle.
class MeshGraphic : public Graphic {
public:
    const Mesh& sourceMesh() const { return source_; }
    void SetMesh(Mesh mesh);
    void SetTexture(TexturePtr texture) { texture_ = std::move(texture); }
    const Texture* texture() const override { return texture_.get(); }

protected:
    void PopulateMesh(Mesh& mesh) override;
    /// From the mesh's units to the object's.
    virtual Affine Fit(const Rect& meshBounds) const = 0;

private:
    Mesh source_;
    TexturePtr texture_;
};

/// Stretches the mesh's bounds over its rectangle.
class CanvasMesh : public MeshGraphic {
public:
    /// Where in the world a point of the mesh is drawn, and the reverse.
    Vec2 TransformVertex(Vec2 vertex) const;
    Vec2 InverseTransformVertex(Vec2 world) const;

protected:
    Affine Fit(const Rect& meshBounds) const override;
};

/// Keeps the mesh's origin on the pivot, so that a mesh centred on its origin fills the rectangle. It is not masked
/// unless `maskable` is set.
class ScaledMeshGraphic : public MeshGraphic {
public:
    ScaledMeshGraphic() { maskable = false; }

    void SetPreserveAspect(bool preserve) { Change(preserveAspect_, preserve); }

protected:
    Affine Fit(const Rect& meshBounds) const override;

private:
    bool preserveAspect_ = false;
};

/// Masks, or is masked, by a fixed stencil rule: the bit of an outermost `Mask`. Its own mark lasts until something
/// is drawn inside a `Mask`, so the two do not nest.
class UIMeshRenderer : public ScaledMeshGraphic {
public:
    /// Cuts the maskable images below it to its shape.
    bool mask = false;
    bool showMaskGraphic = false;

    /// Applies the settings, also to the images that are below it now.
    void SetupMesh();

    void OnEnable() override { SetupMesh(); }
    void Start() override { SetupMesh(); }
};

/// With `maskable`, it obeys the nested masks above it as any graphic does.
class UIMeshRenderer2 : public ScaledMeshGraphic {};

}  // namespace kio
