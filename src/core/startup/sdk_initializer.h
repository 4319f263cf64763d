#pragma once

#include <functional>
#include <string>

#include "engine/base/event.h"
#include "engine/object/component.h"
#include "engine/task/task.h"

namespace kio {

class OrvelGdprManager;

/// The splash scene's start-up: outside services, the player, the rules, the clock and the room, then the home scene.
/// A later splash scene only loads the player and the profile again.
///
/// A step that fails is logged. Start-up goes on without it where it can, and otherwise offers to try again.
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

    Ref<OrvelGdprManager> orvelGdprManager;
    /// For the loading bar, from 0 to 1.
    Event<float> OnProgress;

    /// Takes the cloud's record unless the device's is newer.
    static Task<> LoadUser();
    /// Completes only once the room is on the device, asking the player to try again until then.
    static Task<> DownloadRooms(int roomId);
    /// Runs the step until it succeeds, telling the player of each failure.
    static Task<> Require(std::function<Task<>()> step);

    void OnCreate() override;
    void Start() override { Run(); }

private:
    Task<> Run();
    Task<> InitEverything();
    Task<> ReloadUser();
    void StartOutsideServices();
    void OnLoadSceneProgressChanged(float value);
};

}  // namespace kio
