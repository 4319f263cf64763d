/*
 * Puts the gameplay scene together: a camera, the board with its give-up warnings, the preboosters
 * manager, and the game manager, which gets its mode executors' prefabs once it is built.
 */
#include "app/scenes/scenes.h"
#include "engine/canvas/camera.h"
#include "gameplay/board/board_builder.h"
#include "gameplay/board/root/game_manager.h"
#include "gameplay/flow/lose/warnings.h"
#include "gameplay/modes/mode_table.h"
#include "gameplay/preboosters/preboosters_manager.h"

namespace kio {

void BuildGameplayScene(Object& root) {
    root.AddChild("Camera").Add<Camera>();
    BuildBoard(root, GiveUpWarnings());
    BuildPreboostersManager(root);
    BuildGameManager(root)->gameModeExecutorPrefabs = GameModeExecutorPrefabs();
}

}  // namespace kio
