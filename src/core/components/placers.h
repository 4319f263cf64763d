// Components that put things in their place.
#pragma once

#include <vector>

#include "engine/graphics/sprite.h"
#include "engine/object/component.h"

namespace kio {

/// Lines a rectangle with rocks from end to end. The same seed always gives the same rocks.
class RockTiler : public Component {
public:
    enum class Dir { Horizontal, Vertical };

    Dir dir = Dir::Horizontal;
    float scale = 1;
    /// The most that lies between two rocks.
    float distance = 50;
    std::vector<Sprite> sprites;
    /// The rectangle to fill: its own, unless a builder sets another.
    Ref<Object> rt;
    int seed = 1;

    void Set();
    void Clear();

    void OnAdded() override;
    void Start() override { Set(); }
};

/// Follows a target like a critically damped spring.
class SmoothFollow2 : public Component {
public:
    Ref<Object> target;
    /// About how long it takes to catch up.
    float smoothTime = 0.3f;

    void Update() override;

private:
    Vec3 velocity_;
};

/// Slides a button between two x positions by the screen's shape: `x1` on the narrow `aspect2`, `x2` on `aspect1`.
class UIButtonPlacerAndScaler : public Component {
public:
    /// Its own object, unless a builder sets another.
    Ref<Object> rt;
    float aspect1 = 0.5625f;
    float x1 = -394;
    float aspect2 = 0.45f;
    float x2 = -316;
    bool isInverse = false;

    void SetPos();

    void OnAdded() override;
    void Start() override { SetPos(); }
};

}  // namespace kio
