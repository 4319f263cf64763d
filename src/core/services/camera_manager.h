#pragma once

#include "engine/base/event.h"
#include "engine/object/component.h"

namespace kio {

class Camera;

/// Follows the camera from scene to scene, for the managers whose canvases outlive them.
class CameraManager : public Component {
public:
    /// Raised once for each scene load, before the scene's waiting tasks are awaited.
    Event<Ref<Camera>> OnCamChanged;

    /// Empty only while no scene has a camera.
    Ref<Camera> cam();

    void OnCreate() override;

private:
    void OnSceneLoaded();

    Ref<Camera> cam_;
};

}  // namespace kio
