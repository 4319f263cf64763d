/*
 * Gives a clip's padded rectangle as upright world bounds, or empty once padding leaves nothing.
 */
#include "engine/canvas/masks.h"

#include "engine/object/object.h"

namespace kio {

Rect RectClip::WorldRect() const {
    const Rect local = object().rect().Inset(padding);
    return local.empty() ? Rect{} : object().worldMatrix().Bounds(local);
}

}  // namespace kio
