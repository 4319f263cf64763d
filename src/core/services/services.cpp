#include "core/services/services.h"

#include "engine/object/object.h"

namespace kio {

void Services::KeepOrDiscard(Component& manager, bool isFirst) {
    Object& object = manager.object();
    if (isFirst) return object.KeepAcrossScenes();
    // Deactivated first, so the duplicate does not start before its destruction takes effect.
    object.SetActive(false);
    object.Destroy();
}

}  // namespace kio
