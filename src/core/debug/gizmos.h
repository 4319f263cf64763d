#pragma once

#include "engine/canvas/drawable.h"

namespace kio {

class Gizmos;

/// For a component with guide shapes to show. It is asked in every frame, and only while the debug layer is on.
class IGizmoDrawer {
public:
    virtual void OnDrawGizmos(Gizmos& gizmos) = 0;

protected:
    ~IGizmoDrawer() = default;
};

/// Draws the guide shapes of all enabled drawers, in world units, over everything else.
class Gizmos : public Drawable {
public:
    Gizmos() { sortingLayer = SortingLayer::System; }

    void DrawLine(Vec2 from, Vec2 to, Color color);
    void DrawRect(const Rect& rect, Color color);

    void LateUpdate() override;
    Affine MeshToWorld() const override { return {}; }

protected:
    void PopulateMesh(Mesh& mesh) override { mesh = lines_; }

private:
    Mesh lines_;
};

/// Marks an object's position with a cross.
class ShowTransformPosition : public Component, public IGizmoDrawer {
public:
    void OnDrawGizmos(Gizmos& gizmos) override;
};

}  // namespace kio
