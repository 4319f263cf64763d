/*
 * Caches the main camera, refreshes it on each scene load and passes it on to listeners.
 */
#include "core/services/camera_manager.h"

#include "core/scenes/scene_transition_manager.h"
#include "core/services/services.h"
#include "engine/canvas/camera.h"

namespace kio {

Ref<Camera> CameraManager::cam() {
    // Looks again when the cached camera has been destroyed with its scene.
    if (!cam_) cam_ = Camera::main();
    return cam_;
}

void CameraManager::OnCreate() {
    if (!Services::Provide(Services::cameraManager, this)) return;
    SceneTransitionManager::OnBeforeSceneLoaded.Add(this, &CameraManager::OnSceneLoaded);
}

void CameraManager::OnSceneLoaded() {
    cam_ = Camera::main();
    OnCamChanged(cam_);
}

}  // namespace kio
