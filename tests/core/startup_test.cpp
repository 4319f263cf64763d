#include "cloud/cloudsave/cloud_save.h"
#include "core/save/user_data_saver.h"
#include "core/scenes/scene_transition_manager.h"
#include "core/services/services.h"
#include "core/startup/sdk_initializer.h"
#include "core/time/timer_manager.h"
#include "data/rules/rules.h"
#include "data/user/user.h"
#include "platform/remote/remote_assets.h"
#include "platform/storage/prefs.h"
#include "platform/storage/settings.h"
#include "services/notifications/local_notification_controller.h"
#include "support/game_test.h"
#include "support/net/loopback_server.h"
#include "support/services_test.h"
#include "support/stand_ins.h"

namespace kio {
namespace {

using namespace SceneTransitionManager;
using namespace testing;

class LoadUserTest : public ServicesTest {
protected:
    static constexpr int kLocalGold = 111;
    static constexpr int kCloudGold = 222;

    LoadUserTest() {
        Device::SetOffline(false);
        Settings::Override("cloud", "serverOverride", server.url());
    }

    void SaveLocally() {
        User::cur().SetGold(kLocalGold);
        User::SaveUser(true);
    }

    void SaveInCloud(DateTime date) {
        const Json user = Json::Object({{"saveDate", date.ToIso()}, {"gold", kCloudGold}});
        server.On("/save/load/", Reply::Ok(Json::Object({{"deviceID", "device"}, {"data", user}}).Dump()));
    }

    LoopbackServer server;
};

TEST_F(LoadUserTest, TheCloudWinsUnlessItIsOlderAndNotForced) {
    const std::tuple<int, bool, int> cases[] = {
        {-1, false, kLocalGold}, {0, false, kCloudGold}, {-1, true, kCloudGold}};
    for (const auto& [secondsNewer, forced, gold] : cases) {
        SaveLocally();
        SaveInCloud(Clock::UtcNow().AddSeconds(secondsNewer));
        SDKInitializer::forceCloudUser = forced;
        Finish(SDKInitializer::LoadUser());
        EXPECT_EQ(User::cur().Gold(), gold);
        EXPECT_EQ(User::LoadUserLocal()->Gold(), gold);
        EXPECT_FALSE(SDKInitializer::forceCloudUser);
    }
}

TEST_F(LoadUserTest, ASaveDuringTheRequestDoesNotBeatTheCloud) {
    SaveLocally();
    SaveInCloud(Clock::UtcNow().AddHours(1));
    Clock::Advance(TimeSpan::FromHours(2));
    const Task<> load = SDKInitializer::LoadUser();
    User::SaveUser(true);
    Finish(load);
    EXPECT_EQ(User::cur().Gold(), kCloudGold);
}

TEST_F(LoadUserTest, LeavingDuringStartUpDoesNotBeatTheCloudAtTheNextStart) {
    Spawn<UserDataSaver>();
    StepFrame();
    SaveInCloud(Clock::UtcNow().AddDays(-30));
    User::cur();
    SetPaused(true);
    SetPaused(false);

    User::SetUser(nullptr);
    Finish(SDKInitializer::LoadUser());
    EXPECT_EQ(User::cur().Gold(), kCloudGold);

    User::Init();
    Clock::Advance(TimeSpan::FromHours(1));
    SetPaused(true);
    EXPECT_EQ(User::cur().saveDate, Clock::UtcNow()) << "once the player has the record";
}

TEST_F(LoadUserTest, ForcingWithNoAnswerKeepsTheDevicesRecord) {
    SaveLocally();
    Device::SetOffline(true);
    SDKInitializer::forceCloudUser = true;
    Finish(SDKInitializer::LoadUser());
    EXPECT_EQ(User::cur().Gold(), kLocalGold);
    EXPECT_FALSE(SDKInitializer::forceCloudUser);
}

class StartUpTest : public GameTest {
protected:
    void RunUntilHome() {
        ASSERT_TRUE(driver->Until([] { return curFullyLoadedScene == Scene::Home; }, 30));
    }

    static auto Breadcrumbs(const std::string& text) {
        const auto lines = ServiceCalls("crash", "Log", "line");
        return std::count(lines.begin(), lines.end(), text);
    }
};

TEST_F(StartUpTest, ASecondSplashOnlyReloadsTheUser) {
    Start();
    RunUntilHome();
    EXPECT_TRUE(Rules::isInitialized);
    EXPECT_FALSE(Services::timer->Now());
    EXPECT_EQ(lastScene, Scene::Home);

    SDKInitializer::isUserDeleted = true;
    LoadScene(Scene::Splash);
    RunUntilHome();
    EXPECT_EQ(lastScene, Scene::Splash);
    EXPECT_FALSE(SDKInitializer::isUserDeleted);
    EXPECT_EQ(User::cur().sessionCount, 1);
    EXPECT_EQ(Breadcrumbs("Loading user from cloud."), 2);
    EXPECT_EQ(Breadcrumbs("Initializing Ad SDKs"), 1);
    EXPECT_EQ(Breadcrumbs("Initializing Firebase cloud messaging"), 0) << "the permission was never asked";
}

TEST_F(StartUpTest, PushMessagingStartsOnceThePermissionWasAskedWhateverTheAnswer) {
    Prefs::SetInt(LocalNotificationController::kPermissionKey, 0);
    Prefs::Save();
    Start();
    RunUntilHome();
    EXPECT_EQ(Breadcrumbs("Initializing Firebase cloud messaging"), 1);
}

TEST_F(StartUpTest, AServerThatAnswersNonsenseDoesNotHoldItUp) {
    LoopbackServer server;
    server.On("/", Reply::Ok("<html>"));
    options.game.offline = false;
    options.game.server = server.url();
    Start();
    RunUntilHome();
    EXPECT_FALSE(CloudSave::isLoaded);
    Log::TakeErrors();
}

TEST_F(StartUpTest, AStepThatFailsIsShownAboveTheSplashAndTriedAgain) {
    options.assetsDir = UserFolder::File("assets");
    const std::string broken = options.assetsDir + "/designer/GeneralRulesSO.json";
    Files::Write(broken, "{");
    Start();
    Do("until PopupOk");
    EXPECT_THAT(Log::TakeErrors(), SizeIs(1));

    Files::Remove(broken);
    Do("wait 1\ntap PopupOk/JuicyButton");
    RunUntilHome();
    EXPECT_TRUE(Rules::isInitialized);
}

TEST_F(StartUpTest, AMissingRoomIsAskedForUntilItIsThere) {
    RemoteAssets::FailAt("RoomMiniAtlas8", RemoteAssets::Step::Download);
    Start();
    Do("until NoInternetPopup\nwait 1\nback\nwait 1\ntap NoInternetPopup/JuicyButton\nwait 2");
    EXPECT_EQ(Breadcrumbs("roomID 8 unable to download. No internet."), 2);
    EXPECT_FALSE(SDKInitializer::isInitialized);

    RemoteAssets::FailAt("RoomMiniAtlas8", std::nullopt);
    Do("tap NoInternetPopup/JuicyButton");
    RunUntilHome();
    Log::TakeErrors();
}

}  // namespace
}  // namespace kio
