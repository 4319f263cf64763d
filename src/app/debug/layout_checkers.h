// Guide shapes for the layout of the gameplay scene. Outside it they do nothing.
#pragma once

#include <vector>

#include "core/debug/gizmos.h"

namespace kio {

/// Outlines the tiles (red), the tray (blue), the band above it (yellow), and the play area around them all (green).
class GameplayRectsGizmoDrawer : public Component, public IGizmoDrawer {
public:
    void OnDrawGizmos(Gizmos& gizmos) override;
};

/// Lays the screen out for a stored set of tiles, to try a layout: the camera, the tray, the tiles and two buttons.
class CamSetterTest : public Component, public IGizmoDrawer {
public:
    bool autoSet = true;
    Ref<Object> gameplayFrameTop;
    Ref<Object> gameplayFrameBottom;
    Ref<Object> blocksParent;
    std::vector<Vec2> blockPositions;

    /// Stores where the tiles under `blocksParent` are now.
    void SetBlockPositions();
    /// Measures the scene's tiles.
    void Set();
    const Rect& blocksRect() const { return blocksRect_; }

    void Update() override;
    void OnDrawGizmos(Gizmos& gizmos) override;

private:
    Rect blocksRect_;
    /// Where `blocksParent` stood when the positions were stored.
    float storedParentY_ = 0;
};

}  // namespace kio
