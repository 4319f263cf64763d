/*
 * Gives canvas tests a root canvas, helpers that hang images and sprites below a parent, and a
 * tolerant match for rectangles. Images are placed in canvas units and sprites in world units; on
 * the fixture's screen 100 canvas units make one world unit, which covers 50 pixels.
 */
#pragma once

#include "engine/canvas/camera.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/drawing.h"
#include "engine/canvas/groups.h"
#include "engine/canvas/image.h"
#include "engine/canvas/masks.h"
#include "engine/canvas/renderers.h"
#include "engine/canvas/screen.h"
#include "engine/graphics/bitmap_texture.h"
#include "support/engine_test.h"

namespace kio {

/// A canvas on a 540 x 960 screen, with no camera.
class CanvasFixture : public EngineTest {
protected:
    static Ref<Image> AddImage(Object& parent, const Placement& placement, Color color = kWhite) {
        const Ref<Image> image = parent.AddChild("Image", placement).Add<Image>();
        image->SetColor(color);
        image->raycastTarget = true;
        return image;
    }

    /// `side` world units square.
    template <class T = SpriteRenderer>
    static Ref<T> AddSprite(Object& parent, Vec3 position, float side, Color color = kWhite) {
        const Ref<T> renderer = parent.AddChild("Sprite").Add<T>();
        renderer->object().SetLocalPosition(position);
        // One white texel stretched to `side`, so that the colour alone decides what shows.
        renderer->SetSprite(MakeSprite(MakeTexture({1, 1, 4, {255, 255, 255, 255}})));
        renderer->SetSize({side, side});
        renderer->SetColor(color);
        return renderer;
    }

    /// The screen point of a point in canvas units from the centre.
    Vec2 OnScreen(float x, float y) const { return WorldToScreen(root.ToWorld({x, y})); }

    // Has to stand before `canvas`, whose initializer uses it: members are initialized in the
    // order declared.
    Object& root = SceneRoot().AddChild("Canvas");
    Ref<Canvas> canvas = root.Add<Canvas>();
};

MATCHER_P(IsNearRect, expected, "") {
    *result_listener << "is " << arg.x << ", " << arg.y << ", " << arg.width << " x " << arg.height;
    // Comparing both corners covers place and size together.
    return Distance(arg.min(), expected.min()) < 0.01f && Distance(arg.max(), expected.max()) < 0.01f;
}

}  // namespace kio
