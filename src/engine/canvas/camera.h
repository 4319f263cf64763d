#pragma once

#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/object/component.h"

namespace kio {

/// An orthographic camera that looks at its object's position. It has the screen's shape and does not turn.
class Camera : public Component {
public:
    /// Shows a 1080 x 1920 canvas at 100 canvas units to the world unit.
    static constexpr float kDefaultSize = 9.6f;

    /// The camera that the screen shows: the newest that is active, enabled and not `offscreen`. May be empty.
    static Ref<Camera> main();
    /// The part of the world on the screen. With no camera, that of a default one at the origin.
    static Rect MainView();

    Color backgroundColor = kBlack;

    /// It is only for `Capture`: the screen leaves out the canvases given to it.
    bool offscreen() const { return offscreen_; }
    void SetOffscreen(bool offscreen);

    /// Half the height of the view, in world units.
    float orthographicSize() const { return orthographicSize_; }
    /// Refits the canvases at once.
    void SetOrthographicSize(float size);
    /// Width over height.
    float aspect() const;
    Rect view() const;

    /// Viewport points run from (0, 0) at the bottom left of the screen to (1, 1) at its top right.
    Vec2 ViewportToWorldPoint(Vec2 point) const;
    Vec2 WorldToViewportPoint(Vec2 point) const;
    Vec2 ScreenToWorldPoint(Vec2 point) const;
    Vec2 WorldToScreenPoint(Vec2 point) const;

    void OnAdded() override;
    void OnEnable() override;

private:
    float orthographicSize_ = kDefaultSize;
    bool offscreen_ = false;
};

/// Through the main camera, or the default view when there is none.
Vec2 ScreenToWorld(Vec2 screenPoint);
Vec2 WorldToScreen(Vec2 worldPoint);

}  // namespace kio
