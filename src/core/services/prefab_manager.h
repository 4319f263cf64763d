#pragma once

#include "engine/object/component.h"

namespace kio {

class PrefabManager : public Component {
public:
    /// Hosts the timed routines of static code.
    Ref<Component> hostComponent;

    void OnCreate() override;
};

}  // namespace kio
