#include "core/startup/sdk_initializer.h"

#include "core/audio/audio_manager.h"
#include "core/scenes/scene_transition_manager.h"
#include "core/services/services.h"
#include "core/startup/device_id_manager.h"
#include "core/tasks/task_manager.h"
#include "core/tasks/wait_and_do_util.h"
#include "core/time/timer_manager.h"
#include "engine/math/vector.h"

namespace kio {

using TaskManager::Outlast;
using WaitAndDoUtil::WaitOneFrame;

void SDKInitializer::OnCreate() { uniqueDeviceId = DeviceIDManager::GetDeviceID(); }

Task<> SDKInitializer::Run() {
    Services::audioManager->PlayMusic(AudioManager::MusicType::menu1);
    co_await (isInitialized ? ReloadUser() : InitEverything());
    SceneTransitionManager::LoadScene(SceneTransitionManager::Scene::Home,
                                      Bind(this, &SDKInitializer::OnLoadSceneProgressChanged));
}

Task<> SDKInitializer::InitEverything() {
    OnProgress(0.1f);
    co_await WaitOneFrame(this);
    co_await WaitOneFrame(this);
    OnProgress(0.2f);
    OnProgress(0.3f);
    co_await WaitOneFrame(this);
    co_await Outlast(Services::timer->Init());
    OnProgress(0.4f);
    OnProgress(0.5f);
    isInitialized = true;
}

Task<> SDKInitializer::ReloadUser() {
    OnProgress(0.2f);
    OnProgress(0.35f);
    OnProgress(0.5f);
    co_return;
}

void SDKInitializer::OnLoadSceneProgressChanged(float value) { OnProgress(Clamp01(value / 0.9f) * 0.5f + 0.5f); }

}  // namespace kio
