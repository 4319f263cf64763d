/*
 * Tests the order of events in a scene switch and what may delay it. Three events write words into
 * one string: the attempt, the camera change and the finished load. Tasks added before a switch
 * hold back its end, but not the change of scene. The last test ties the banner to the gameplay
 * scene.
 */
#include "core/scenes/scene_transition_manager.h"
#include "core/services/camera_manager.h"
#include "core/tasks/task_manager.h"
#include "data/rules/ad_rules.h"
#include "data/user/user.h"
#include "engine/object/scene.h"
#include "services/ads/ad_manager.h"
#include "support/services_test.h"
#include "support/stand_ins.h"

namespace kio {
namespace {

using namespace SceneTransitionManager;

class SceneTransitionTest : public ServicesTest {
protected:
    SceneTransitionTest() {
        for (const int index : {0, 1, 2}) {
            // Gives each scene a camera of its own, so that a switch really changes the main one.
            Scenes::Define(index, {"Empty", [](Object& root) { root.AddChild("Camera").Add<Camera>(); }});
        }
        OnBeforeSceneLoadAttempted.Add(kForever, [this] { moments += "attempt "; });
        Services::cameraManager->OnCamChanged.Add(kForever, [this](const Ref<Camera>& camera) {
            // Writes "stale" if the event comes with no camera or before the new one is the main
            // camera.
            moments += camera && camera == Camera::main() ? "camera " : "stale ";
        });
        OnAfterSceneLoaded.Add(kForever, [this](Scene scene) { moments += EnumName(scene) + " "; });
    }

    std::string moments;
};

TEST_F(SceneTransitionTest, ASwitchEndsWithItsWaitingTasks) {
    // Stays open until the test resolves it, so the state between the two stages can be examined.
    const Promise<> room(kForever);
    AddWaitingTask(room.task());
    LoadScene(Scene::Gameplay);
    StepFor(2);
    EXPECT_EQ(moments, "attempt camera ");
    EXPECT_EQ(curScene, Scene::Gameplay);
    // The scene is already current, yet it doesn't count as fully loaded while the task is open.
    EXPECT_FALSE(curFullyLoadedScene);

    room.Resolve();
    StepFor(2);
    EXPECT_EQ(curFullyLoadedScene, Scene::Gameplay);

    // Home finishes without a new task: the earlier one belonged to the last switch alone.
    LoadScene(Scene::Home);
    StepFor(2);
    EXPECT_EQ(moments, "attempt camera Gameplay attempt camera Home ");
    EXPECT_EQ(lastScene, Scene::Gameplay);
}

TEST_F(SceneTransitionTest, AFailedOrAbandonedTaskDoesNotHoldTheSwitch) {
    AddWaitingTask(TaskManager::OnTrue([]() -> bool { Fail("no room"); }));
    // Its host goes away with the old scene. Were the wait not given up then, it would hold the
    // switch for 100 seconds, far beyond the two stepped here.
    AddWaitingTask(Wait(Spawn<Component>(), 100));
    LoadScene(Scene::Home);
    StepFor(2);
    EXPECT_EQ(curFullyLoadedScene, Scene::Home);
    EXPECT_THAT(Log::TakeErrors(), testing::ElementsAre("no room"));

    // Loading the scene that is already current must come to an end as well.
    LoadScene(Scene::Home);
    StepFor(2);
    EXPECT_EQ(curFullyLoadedScene, Scene::Home);
}

TEST_F(SceneTransitionTest, AnOvertakenSwitchNeverReportsItsScene) {
    // Has no host, so the scene change doesn't end it. It finishes after three of the four seconds
    // stepped, and the overtaken switch must still stay silent.
    AddWaitingTask(Wait(kNoHost, 3));
    LoadScene(Scene::Gameplay);
    StepFor(1);
    LoadScene(Scene::Home);
    StepFor(3);
    EXPECT_EQ(moments, "attempt camera attempt camera Home ");
}

TEST_F(SceneTransitionTest, TheBannerShowsInGameplayFromItsFirstLevel) {
    *Rules::bannerCapValues = {.banner_cap_enabled = true, .banner_cap_first_level = 5};
    Services::adManager->Init();
    const auto bannersShownAt = [](int level) {
        User::cur().SetLevel(level);
        LoadScene(Scene::Gameplay);
        StepFor(2);
        // Counts the calls since the test began, so 0 and then 1 means that level 5 added the
        // first.
        return ServiceCalls("mediation", "ShowBanner").size();
    };
    EXPECT_EQ(bannersShownAt(4), 0u);
    EXPECT_EQ(bannersShownAt(5), 1u);

    // Compared with the count so far, as the banner may have been hidden before.
    const auto hidden = ServiceCalls("mediation", "HideBanner").size();
    LoadScene(Scene::Home);
    StepFor(2);
    EXPECT_EQ(ServiceCalls("mediation", "HideBanner").size(), hidden + 1);
}

}  // namespace
}  // namespace kio
