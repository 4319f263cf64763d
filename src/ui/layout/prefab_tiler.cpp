/*
 * Fills a strip with evenly spaced prefab instances, made as children of the component's own
 * object even if `rt` is another.
 */
#include "ui/layout/prefab_tiler.h"

#include <cmath>

#include "platform/random/random.h"

namespace kio {

void PrefabTiler::Set() {
    Clear();
    float Vec2::* axis = dir == Dir::Horizontal ? &Vec2::x : &Vec2::y;
    const Rect strip = rt->rect();
    const float length = strip.size().*axis;
    // The old tiles are gone by now, so unusable settings leave the strip empty.
    if (length <= 0 || distance <= 0 || prefabPool.empty()) return;

    RandomGenerator random(seed);
    // Rounded up so that no step exceeds `distance`: a length of 120 at 50 gives 3 steps of 40,
    // and 4 tiles with both ends included.
    const int steps = static_cast<int>(std::ceil(length / distance));
    for (int i = 0; i <= steps; ++i) {
        Vec2 position;
        position.*axis = strip.min().*axis + length / steps * i;
        const Ref<Object> tile = prefabPool[random.Range(0, static_cast<int>(prefabPool.size()))].Instantiate(object());
        tile->SetAnchoredPosition(position);
        tile->SetLocalScale(scale);
    }
}

void PrefabTiler::Clear() {
    // Runs backwards, so that the indices still to come stay right even when a child leaves the
    // list at once.
    for (int i = object().childCount() - 1; i >= 0; --i) object().child(i).Destroy();
}

}  // namespace kio
