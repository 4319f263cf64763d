#pragma once

#include "engine/graphics/bitmap_texture.h"
#include "support/ui_test.h"

namespace kio {

/// A 1080 x 1920 canvas, two of whose units make a pixel.
class WidgetTest : public UiTest {
protected:
    /// 100 x 100, with the whole of an opaque texture.
    static Sprite Square(Insets border = {}) {
        return MakeSprite(MakeTexture({100, 100, 4, std::vector<std::uint8_t>(100 * 100 * 4, 255)}), border);
    }

    template <class T>
    Ref<T> Make(Vec2 size = {}) {
        return root.AddChild("Made", Centered().Sized(size)).Add<T>();
    }

    Object& root = kit::ScreenCanvas(SceneRoot(), "Canvas");
};

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "is " << arg.x << ", " << arg.y;
    return Distance(arg, Vec2(x, y)) < 0.01f;
}

inline auto AreNear(const std::vector<float>& values) { return testing::Pointwise(testing::FloatNear(0.01f), values); }

}  // namespace kio
