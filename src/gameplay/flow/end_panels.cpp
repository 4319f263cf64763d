/*
 * Fills the table of end panel builders: one for winning and, for each level type, one for losing.
 */
#include "gameplay/flow/end_panels.h"

#include "data/levels/level_kinds.h"
#include "gameplay/flow/lose/lose_panel.h"
#include "gameplay/flow/win/win_panel.h"
#include "platform/text/enum_names.h"

namespace kio {

GameEndPanelPrefabsSO GameEndPanelPrefabs() {
    GameEndPanelPrefabsSO prefabs{.gameWinPanelPrefab = BuildGameWinPanel};
    for (const LevelType type : EnumValues<LevelType>()) {
        // Captures `type` by value, since the builder runs after the loop variable is gone.
        prefabs.gameLosePanelPrefabs[type] = [type](Object& parent) { return BuildGameLosePanel(parent, type); };
    }
    return prefabs;
}

}  // namespace kio
