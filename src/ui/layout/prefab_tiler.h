#pragma once

#include <vector>

#include "engine/object/object.h"
#include "engine/object/prefab.h"

namespace kio {

/// Lines a strip with decorations picked from a pool, from one end to the other. A seed always gives the same strip.
class PrefabTiler : public Component {
public:
    enum class Dir { Horizontal, Vertical };

    Dir dir = Dir::Horizontal;
    float scale = 1;
    /// The longest step from one tile to the next.
    float distance = 50;
    std::vector<Prefab<>> prefabPool;
    /// The strip: its own object, unless another is set.
    Ref<Object> rt;
    int seed = 1;

    /// Replaces all children of its object.
    void Set();
    void Clear();

    void OnAdded() override { rt = object(); }
    void Start() override { Set(); }
};

}  // namespace kio
