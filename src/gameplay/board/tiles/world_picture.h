#pragma once

#include <string>
#include <string_view>

#include "engine/assets/assets.h"
#include "engine/canvas/renderers.h"
#include "engine/object/object.h"

namespace kio {

/// A new child that shows the sprite "atlas/name" at its own size in world units; with none, nothing yet.
inline Ref<SpriteRenderer> WorldPicture(Object& parent, std::string name, std::string_view sprite, int sortingOrder) {
    const auto renderer = parent.AddChild(std::move(name)).Add<SpriteRenderer>();
    if (!sprite.empty()) renderer->SetSprite(LoadSprite(sprite));
    renderer->sortingOrder = sortingOrder;
    return renderer;
}

}  // namespace kio
