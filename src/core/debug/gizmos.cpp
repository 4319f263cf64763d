/*
 * Collects guide lines into one mesh, which LateUpdate empties and refills in every frame from the
 * enabled drawers under both object roots. Widths come from the camera's view, so lines look
 * equally thick at any zoom.
 */
#include "core/debug/gizmos.h"

#include "engine/canvas/camera.h"
#include "engine/canvas/screen.h"
#include "engine/object/object.h"

namespace kio {
namespace {

/// In world units.
float PixelSize() { return Camera::MainView().height / Screen::size().y; }

}  // namespace

void Gizmos::DrawLine(Vec2 from, Vec2 to, Color color) {
    const Vec2 along = (to - from).Normalized();
    // One pixel to each side makes a line two pixels wide: a view 10 units high on 1000 pixels
    // gives 0.01 units per pixel.
    const Vec2 side = Vec2{-along.y, along.x} * PixelSize();
    const auto corner = [color](Vec2 position) { return Vertex{.position = position, .color = color}; };
    lines_.AddQuad(corner(from - side), corner(from + side), corner(to + side), corner(to - side));
}

void Gizmos::DrawRect(const Rect& rect, Color color) {
    const Vec2 corners[] = {Edge::kBottomLeft, Edge::kTopLeft, Edge::kTopRight, Edge::kBottomRight};
    for (int i = 0; i < 4; ++i) DrawLine(rect.PointAt(corners[i]), rect.PointAt(corners[(i + 1) % 4]), color);
}

void Gizmos::LateUpdate() {
    lines_.Clear();
    SetDirty();
    for (const Object* root : {&SceneRoot(), &PersistentRoot()}) {
        for (const Ref<IGizmoDrawer>& drawer : root->GetAllInChildren<IGizmoDrawer>()) {
            // The list was gathered before any drawer in it ran, so each entry is tested just
            // before use.
            if (drawer && drawer.As<Component>()->enabled()) drawer->OnDrawGizmos(*this);
        }
    }
}

void ShowTransformPosition::OnDrawGizmos(Gizmos& gizmos) {
    const Vec2 center = object().position().xy();
    for (const Vec2 axis : {Vec2{1, 0}, Vec2{0, 1}}) {
        const Vec2 arm = axis * 10 * PixelSize();
        gizmos.DrawLine(center - arm, center + arm, Color::Hex(0xFF00FF));
    }
}

}  // namespace kio
