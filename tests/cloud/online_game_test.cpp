/*
 * Starts the complete game against a back-end process and follows the cloud save through start-up,
 * quitting and a failed load. The fixture stores an old account before the game runs, and each
 * test then decides whether the game begins as that account or as a new player. What counts in the
 * end is read from the back-end itself or from a second run of the program.
 */
#include "cloud/cloudsave/cloud_save.h"
#include "cloud/events/score_events.h"
#include "cloud/teams/teams_manager.h"
#include "core/scenes/scene_transition_manager.h"
#include "core/startup/sdk_initializer.h"
#include "data/user/timers/server_time.h"
#include "data/user/user.h"
#include "support/backend_process.h"
#include "support/game_test.h"
#include "support/net/step_until.h"

namespace kio {
namespace {

using namespace SceneTransitionManager;

/// The whole game against the real back-end, which holds an old progress under the sign-in id "face".
class OnlineGame : public GameTest {
protected:
    // The options have to be set before Start, which the tests call themselves. The back-end is a
    // member, so it already exists when this body asks for its address.
    OnlineGame() {
        options.game.offline = false;
        options.game.server = backend.address();
        backend.Send("POST", "/save/save/veteran",
                     R"({"level":70,"gold":4321,"didShowTeamsTutorial":true,"saveDate":"2020-01-01T00:00:00Z"})");
        backend.Send("POST", "/social/set_initial_social_data",
                     R"({"deviceID":"veteran","nickname":"Vera","icon":1,"country":"NZ"})");
        backend.Send("POST", "/save/connectFB/veteran?faceID=face");
    }

    void RunUntilHome() {
        ASSERT_TRUE(driver->Until([] { return curFullyLoadedScene == Scene::Home; }, 30));
    }

    template <class T>
    T Finish(const Task<T>& task) {
        driver->Until([&] { return !task.pending(); }, 30);
        return task.result();
    }

    BackendProcess backend;
};

TEST_F(OnlineGame, ARestoredPlayerStartsWithTheClockTheContestAndTheTeams) {
    // Has to come before Start, so that the game loads the stored progress during start-up.
    CloudSave::SetDeviceID("veteran");
    Start();
    RunUntilHome();
    EXPECT_EQ(User::cur().Gold(), 4321);
    EXPECT_EQ(ServerNow().value().date(), DateTime(2026, 3, 2));
    EXPECT_EQ(WeeklyContests::state(), WeeklyContests::State::CanSetScore);
    EXPECT_TRUE(StepUntil([] { return TeamsManager::state() == TeamsManager::State::NoTeam; }));
}

TEST_F(OnlineGame, QuittingWaitsForTheLastUpload) {
    CloudSave::SetDeviceID("veteran");
    Start();
    RunUntilHome();
    User::cur().SetGold(77);
    // Deliberately not awaited: the upload is still open when the game is told to quit, and
    // quitting has to see it through.
    const Task<bool> underWay = CloudSave::SaveUserData(R"({"gold":77})");
    Do("quit");
    EXPECT_TRUE(underWay.done());
    EXPECT_EQ(Json::Parse(backend.Send("GET", "/save/load/veteran").body)["data"]["gold"].AsInt(), 77);
}

TEST_F(OnlineGame, AFoundAccountIsNotOverwrittenAfterItsLoadFailed) {
    Start();
    RunUntilHome();
    ASSERT_EQ(Finish(CloudSave::ConnectFB("face")), CloudSave::ConnectFBResult::FoundPresentAccount);

    backend.Kill();
    SDKInitializer::forceCloudUser = true;
    LoadScene(Scene::Splash);
    RunUntilHome();
    // With the back-end down the load fails, and the game goes on with a new player at level 1.
    // Saving that state must not replace the account's level 70.
    EXPECT_EQ(User::cur().level(), 1);
    backend.Restart();
    Finish(User::SaveUser(false));
    // Ends the first game before a second process opens the same user folder.
    driver.reset();

    const Outcome nextRun = RunProgram("kio-drive --user-dir " + userFolder.path() + " --server " + backend.address(),
                                       "wait 5\nuser\npause\nwait 1\n");
    ASSERT_EQ(nextRun.status, 0);
    // The 4321 gold shows that the next run loads the found account after all, instead of keeping
    // the level 1 player.
    EXPECT_EQ(Json::Parse(nextRun.lines.at(1))["user"]["gold"].AsInt(), 4321);
    EXPECT_EQ(Json::Parse(backend.Send("GET", "/save/load/veteran").body)["data"]["level"].AsInt(), 70);
}

}  // namespace

}  // namespace kio
