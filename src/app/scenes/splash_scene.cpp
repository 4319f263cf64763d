#include "app/scenes/scenes.h"
#include "core/startup/sdk_initializer.h"
#include "engine/canvas/camera.h"
#include "engine/engine.h"

namespace kio {

void BuildSplashScene(Object& root) {
    root.AddChild("Camera").Add<Camera>();
    BuildGlobalManagers(root);
    root.AddChild("SDKInitializer").Add<SDKInitializer>();
}

}  // namespace kio
