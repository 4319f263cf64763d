/*
 * Fills the service slot and offers itself as host for waits.
 */
#include "core/services/prefab_manager.h"

#include "core/services/services.h"

namespace kio {

void PrefabManager::OnCreate() {
    if (Services::Provide(Services::prefabManager, this)) hostComponent = this;
}

}  // namespace kio
