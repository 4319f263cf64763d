/*
 * Looks the gameplay settings up on the first call and keeps the reference for later ones.
 */
#include "gameplay/board/root/gameplay_services.h"

#include "core/designer/gameplay_settings.h"

namespace kio {

const GameplaySettingsSO& GameplayServices::gameplaySettings() {
    static const GameplaySettingsSO& settings = GameplaySettingsSO::Get();
    return settings;
}

}  // namespace kio
