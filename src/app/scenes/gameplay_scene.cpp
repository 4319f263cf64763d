#include "app/scenes/scenes.h"
#include "engine/canvas/camera.h"
#include "gameplay/board/board_builder.h"
#include "gameplay/board/root/game_manager.h"

namespace kio {

void BuildGameplayScene(Object& root) {
    root.AddChild("Camera").Add<Camera>();
    BuildBoard(root);
    BuildGameManager(root);
}

}  // namespace kio
