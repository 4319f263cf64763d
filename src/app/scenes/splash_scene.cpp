#include "app/scenes/scenes.h"
#include "engine/canvas/camera.h"
#include "engine/engine.h"

namespace kio {

void BuildSplashScene(Object& root) {
    root.AddChild("Camera").Add<Camera>();
    BuildGlobalManagers(root);
}

}  // namespace kio
