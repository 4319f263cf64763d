#pragma once

#include <string>

#include "engine/base/event.h"
#include "engine/object/component.h"
#include "engine/task/task.h"

namespace kio {

/// The splash scene's start-up: outside services, the player, the rules, the clock and the room, then the home scene.
/// A later splash scene only loads the player and the profile again.
class SDKInitializer : public Component {
public:
    /// The full sequence has run in this process.
    static inline bool isInitialized = false;
    /// Set before reloading the splash scene: take the cloud's record whatever its date.
    static inline bool forceCloudUser = false;
    /// Set before reloading the splash scene: forget the online events and the social data.
    static inline bool isUserDeleted = false;
    /// Set when the component is created.
    static inline std::string uniqueDeviceId;

    /// For the loading bar, from 0 to 1.
    Event<float> OnProgress;

    void OnCreate() override;
    void Start() override { Run(); }

private:
    Task<> Run();
    Task<> InitEverything();
    Task<> ReloadUser();
    void OnLoadSceneProgressChanged(float value);
};

}  // namespace kio
