#pragma once

#include "core/designer/template_tables.h"
#include "engine/engine.h"

namespace kio {

class Gameplay_GameManager;

/// Background, field, tray, boosters and HUD, each entered in `GameplayServices`. The scene needs its camera first.
/// The warnings are those that leaving through the settings walks through.
void BuildBoard(Object& root, WarningPrefabsSO warnings = {});

/// Comes last in the scene, since it starts the level once it is created. The caller fills its table of executors.
Ref<Gameplay_GameManager> BuildGameManager(Object& root);

}  // namespace kio
