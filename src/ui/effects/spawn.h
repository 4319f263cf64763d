#pragma once

#include <concepts>

#include "engine/object/object.h"
#include "engine/object/prefab.h"

namespace kio {

/// Instantiates the template under `parent`, upright at a point of the world.
template <class T>
Ref<T> SpawnAt(const Prefab<T>& prefab, Object& parent, Vec3 position) {
    const Ref<T> spawned = prefab.Instantiate(parent);
    Object* root = nullptr;
    if constexpr (std::same_as<T, Object>) {
        root = spawned.get();
    } else {
        root = &spawned->object();
    }
    root->SetPosition(position);
    root->SetAngles({});
    return spawned;
}

}  // namespace kio
