/*
 * Builds the first scene, with the global managers ahead of the saver and the SDK initializer. The
 * initializer gets its consent manager and reports its progress to the splash screen, whose bar
 * follows it.
 */
#include "app/debug/test_tools.h"
#include "app/scenes/scenes.h"
#include "app/splash/splash_screen.h"
#include "core/save/user_data_saver.h"
#include "core/startup/sdk_initializer.h"
#include "engine/canvas/camera.h"
#include "engine/engine.h"
#include "services/consent/orvel_gdpr_manager.h"

namespace kio {

void BuildSplashScene(Object& root) {
    root.AddChild("Camera").Add<Camera>();
    BuildGlobalManagers(root);
    root.AddChild("UserDataSaver").Add<UserDataSaver>();
    BuildTestBuildWaterMarks(root);

    const auto initializer = root.AddChild("SDKInitializer").Add<SDKInitializer>();
    initializer->orvelGdprManager = root.AddChild("OrvelGdprManager").Add<OrvelGdprManager>();
    initializer->OnProgress.Add(BuildSplashScreen(root), &SplashScreen::SetProgress);
}

}  // namespace kio
