#pragma once

#include "core/designer/template_tables.h"

namespace kio {

/// The win panel, and a lose panel for every `LevelType`: what an executor's `gameEndPanelPrefabs` is set to.
GameEndPanelPrefabsSO GameEndPanelPrefabs();

}  // namespace kio
