#include "app/scenes/scenes.h"
#include "engine/canvas/camera.h"
#include "engine/engine.h"

namespace kio {

void BuildHomeScene(Object& root) { root.AddChild("Camera").Add<Camera>(); }

}  // namespace kio
