/*
 * Supplies the benchmarks with computed pictures and repeatable positions, so that each run meets
 * the same scene, and clears that scene afterwards.
 */
#include "scenery.h"

#include <cmath>

#include "engine/object/object.h"
#include "engine/runtime/frame.h"

namespace kio::bench {

Bitmap DiscBitmap(int side) {
    Bitmap bitmap{side, side};
    for (int i = 0; i < side * side; ++i) {
        const float distance = (Vec2(i % side, i / side) / side - Vec2{0.5f, 0.5f}).Length();
        // Opaque up to 0.4 of the side from the centre, half at 0.45 and gone at 0.5. All four
        // channels take this value, which makes white with premultiplied alpha.
        bitmap.pixels.insert(bitmap.pixels.end(), 4, Color32(kWhite * (5 - 10 * distance)).a);
    }
    return bitmap;
}

Bitmap BackdropBitmap() {
    Bitmap bitmap{1080, 1920};
    for (int i = 0; i < bitmap.width * bitmap.height; ++i) {
        // The last row gives 1919 / 8 = 239, so the green fits in a byte.
        bitmap.pixels.insert(bitmap.pixels.end(), {40, static_cast<std::uint8_t>(i / bitmap.width / 8), 160, 255});
    }
    return bitmap;
}

Vec2 Scatter(int index, Vec2 size) {
    return Vec2(std::fmod(index * 0.7548777, 1) - 0.5, std::fmod(index * 0.5698403, 1) - 0.5) * size;
}

SceneScope::~SceneScope() {
    for (const Ref<Object>& child : SceneRoot().children()) child->Destroy();
    StepFrame();
}

}  // namespace kio::bench
