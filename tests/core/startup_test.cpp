/*
 * Tests start-up from the choice of the user's record to the home scene. The first tests call the
 * loading step alone, with a loopback server as the cloud, and tell by the gold which record won.
 * The others run the whole game through a driver and break one thing at a time: the server, the
 * clock, a designer file, a room's download, a shipped file or the storage. They then check
 * whether start-up goes on, asks again or quits, using breadcrumbs to count the steps that ran.
 */
#include "cloud/cloudsave/cloud_save.h"
#include "cloud/social/social_manager.h"
#include "core/localization/strings.h"
#include "core/save/user_data_saver.h"
#include "core/scenes/scene_transition_manager.h"
#include "core/services/services.h"
#include "core/startup/sdk_initializer.h"
#include "core/time/timer_manager.h"
#include "data/rules/rules.h"
#include "data/user/user.h"
#include "engine/object/object.h"
#include "engine/object/scene.h"
#include "engine/runtime/frame.h"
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
    // Two different amounts, so the gold alone tells which record is in use.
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

    // The date is the caller's choice, as it decides between this record and the local one.
    void SaveInCloud(DateTime date) {
        const Json user = Json::Object({{"saveDate", date.ToIso()}, {"gold", kCloudGold}});
        server.On("/save/load/", Reply::Ok(Json::Object({{"deviceID", "device"}, {"data", user}}).Dump()));
    }

    LoopbackServer server;
};

TEST_F(LoadUserTest, TheCloudWinsUnlessOlderAndNotForcedAndTheOnlineDataIsForgottenWhenDue) {
    int resets = 0;
    SocialManager::OnUserSocialDataChanged.Add(kForever, [&] { ++resets; });
    // One row: how much newer the cloud's record is, the two flags set beforehand, and what must
    // hold afterwards.
    struct Case {
        int secondsNewer;
        bool forced, deleted;
        int gold, resets;
        bool stillDeleted;
    };
    // One second older loses and an equal date wins, unless the cloud is forced. A deleted user
    // whose local record stays gets one reset and a cleared flag; if the cloud's record is taken
    // there is still one reset, but the flag remains.
    const Case cases[] = {
        {-1, false, false, kLocalGold, 0, false}, {0, false, false, kCloudGold, 1, false},
        {-1, true, false, kCloudGold, 1, false},  {-1, false, true, kLocalGold, 1, false},
        {0, false, true, kCloudGold, 1, true},
    };
    for (const Case& c : cases) {
        // Written anew for each row, because a row won by the cloud leaves that record on the
        // device.
        SaveLocally();
        SaveInCloud(Clock::UtcNow().AddSeconds(c.secondsNewer));
        SDKInitializer::forceCloudUser = c.forced;
        SDKInitializer::isUserDeleted = c.deleted;
        resets = 0;
        Finish(SDKInitializer::LoadUser());
        SCOPED_TRACE(testing::Message() << "newer by " << c.secondsNewer << ", forced " << c.forced << ", deleted "
                                        << c.deleted);
        EXPECT_EQ(User::cur().Gold(), c.gold);
        // The winner must also be on disk, or the next start would find the other record.
        EXPECT_EQ(User::LoadUserLocal()->Gold(), c.gold);
        EXPECT_EQ(resets, c.resets);
        EXPECT_FALSE(SDKInitializer::forceCloudUser);
        EXPECT_EQ(SDKInitializer::isUserDeleted, c.stillDeleted) << "the cloud's path leaves it be";
    }
    // The flag is static and the last row leaves it set, so it would carry over into later tests.
    SDKInitializer::isUserDeleted = false;
}

TEST_F(LoadUserTest, ASaveDuringTheRequestDoesNotBeatTheCloud) {
    SaveLocally();
    SaveInCloud(Clock::UtcNow().AddHours(1));
    // The device saved at 0 h and the cloud at 1 h; the request goes out at 2 h. The save made
    // meanwhile is dated 2 h, newer than the cloud's, but the date that counts is the one from
    // before the request.
    Clock::Advance(TimeSpan::FromHours(2));
    const Task<> load = SDKInitializer::LoadUser();
    // Has to stand between starting the load and finishing it, so that the save falls into the
    // request.
    User::SaveUser(true);
    Finish(load);
    EXPECT_EQ(User::cur().Gold(), kCloudGold);
}

TEST_F(LoadUserTest, LeavingDuringStartUpDoesNotBeatTheCloudAtTheNextStart) {
    Spawn<UserDataSaver>();
    StepFrame();
    // A month old, so it would lose to a new local record that carried the current date.
    SaveInCloud(Clock::UtcNow().AddDays(-30));
    // Creates a fresh record before any was loaded, which the pause then saves.
    User::cur();
    SetPaused(true);
    SetPaused(false);

    // Forgets the record in memory, as a new start of the game would.
    User::SetUser(nullptr);
    Finish(SDKInitializer::LoadUser());
    EXPECT_EQ(User::cur().Gold(), kCloudGold);

    User::Init();
    // Moves the clock so that the date set by this pause can't be mistaken for an earlier one.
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
    // The wish is dropped even though it failed, so it doesn't affect a later load.
    EXPECT_FALSE(SDKInitializer::forceCloudUser);
}

class StartUpTest : public GameTest {
protected:
    void RunUntilHome() {
        // The assertion leaves this helper, not the test that called it, so the test's next lines
        // still run.
        ASSERT_TRUE(driver->Until([] { return curFullyLoadedScene == Scene::Home; }, 30));
    }

    static auto Breadcrumbs(const std::string& text) {
        const auto lines = ServiceCalls("crash", "Log", "line");
        // Counts lines equal to the whole text, not those that contain it.
        return std::count(lines.begin(), lines.end(), text);
    }

    /// Hears what the start-up of each splash scene tells its bar; call before `Start`.
    void WatchTheBar() {
        // Subscribes on loading because each splash scene brings its own initializer. The values
        // are cleared so that a second splash starts an empty list.
        Scenes::OnLoaded().Add(&bar, [this](int index) {
            if (index != static_cast<int>(Scene::Splash)) return;
            bar.values.clear();
            SceneRoot().GetInChildren<SDKInitializer>()->OnProgress.Add(
                &bar, [this](float value) { bar.values.push_back(value); });
        });
    }

    /// The steps' own values, then those of the home scene's load, which fill the second half.
    void ExpectTheBar(std::vector<float> steps) const {
        // Asks for more values than steps: with none from the home scene, the last check would
        // pass on an empty range.
        ASSERT_GT(bar.values.size(), steps.size());
        EXPECT_THAT(std::vector(bar.values.begin(), bar.values.begin() + steps.size()), ElementsAreArray(steps));
        EXPECT_THAT(std::vector(bar.values.begin() + steps.size(), bar.values.end()), Each(AllOf(Ge(0.5f), Le(1))));
    }

    struct Bar : Tracked {
        std::vector<float> values;
    } bar;
};

TEST_F(StartUpTest, ASecondSplashOnlyReloadsTheUser) {
    WatchTheBar();
    Start();
    RunUntilHome();
    ExpectTheBar({0.1f, 0.2f, 0.3f, 0.4f, 0.5f});
    EXPECT_TRUE(Rules::isInitialized);
    EXPECT_FALSE(Services::timer->Now());
    EXPECT_EQ(lastScene, Scene::Home);

    // Set to show that the reload handles it: with no record from the cloud, the flag is cleared.
    SDKInitializer::isUserDeleted = true;
    LoadScene(Scene::Splash);
    RunUntilHome();
    // Three steps in place of five, as the game is already initialised and the user is what has to
    // be loaded again.
    ExpectTheBar({0.2f, 0.35f, 0.5f});
    EXPECT_EQ(lastScene, Scene::Splash);
    EXPECT_FALSE(SDKInitializer::isUserDeleted);
    // The reload isn't a new session; the user was loaded twice but the ads were set up once.
    EXPECT_EQ(User::cur().sessionCount, 1);
    EXPECT_EQ(Breadcrumbs("Loading user from cloud."), 2);
    EXPECT_EQ(Breadcrumbs("Initializing Ad SDKs"), 1);
    EXPECT_EQ(Breadcrumbs("Initializing Firebase cloud messaging"), 0) << "the permission was never asked";
}

TEST_F(StartUpTest, PushMessagingStartsOnceThePermissionWasAskedWhateverTheAnswer) {
    // Stored as 0 and not left out: having been asked is what counts, not a yes. It is saved
    // before the start so that the game finds it.
    Prefs::SetInt(LocalNotificationController::kPermissionKey, 0);
    Prefs::Save();
    Start();
    RunUntilHome();
    EXPECT_EQ(Breadcrumbs("Initializing Firebase cloud messaging"), 1);
}

TEST_F(StartUpTest, AServerThatAnswersNonsenseDoesNotHoldItUp) {
    LoopbackServer server;
    // A successful answer that isn't JSON, so the trouble lies in reading it and not in the
    // connection.
    server.On("/", Reply::Ok("<html>"));
    options.game.offline = false;
    options.game.server = server.url();
    Start();
    RunUntilHome();
    EXPECT_FALSE(CloudSave::isLoaded);
    Log::TakeErrors();
}

TEST_F(StartUpTest, AnOptionalStepThatThrowsIsLoggedAndStartUpGoesOn) {
    Start();
    // Replaced right after `Start`, when the timer exists but hasn't yet asked for the time.
    Services::timer->timeProvider = []() -> Task<std::optional<DateTime>> { Fail("no clock"); };
    RunUntilHome();
    EXPECT_TRUE(SDKInitializer::isInitialized);
    EXPECT_THAT(Log::TakeErrors(), Contains(HasSubstr("no clock")));
}

TEST_F(StartUpTest, AStepThatFailsIsShownAboveTheSplashAndTriedAgain) {
    // A file in this folder goes before the shipped one of the same name. Removing it below brings
    // the good file back, so the next attempt can succeed.
    options.assetsDir = UserFolder::File("assets");
    const std::string broken = options.assetsDir + "/designer/GeneralRulesSO.json";
    Files::Write(broken, "{");
    Start();
    Do("until PopupOk");
    // One error while the popup is open: the step waits for the button before it tries again.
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
    // One failure from the start and one from the tap. The back key neither closed the popup,
    // which could still be tapped, nor set off a third attempt.
    EXPECT_EQ(Breadcrumbs("roomID 8 unable to download. No internet."), 2);
    EXPECT_FALSE(SDKInitializer::isInitialized);

    // Lifts the failure, so the next tap gets the room and start-up goes on.
    RemoteAssets::FailAt("RoomMiniAtlas8", std::nullopt);
    Do("tap NoInternetPopup/JuicyButton");
    RunUntilHome();
    Log::TakeErrors();
}

/// What a shipped file may look like after a failed update or a bad disk.
struct Damage {
    const char* name;
    std::string text;
};

// Runs each test with the three kinds of damage listed below, put in place of one shipped file
// before the game starts.
class DamagedFileTest : public StartUpTest, public testing::WithParamInterface<Damage> {
protected:
    void StartWithDamaged(const std::string& file) {
        options.assetsDir = UserFolder::File("assets");
        Files::Write(options.assetsDir + "/" + file, GetParam().text);
        Start();
    }
};

TEST_P(DamagedFileTest, ALevelOrderStopsStartUpWithOneLineThatNamesIt) {
    StartWithDamaged("level_order.json");
    Do("until PopupOk");
    EXPECT_THAT(Do("tree").Dump(), HasSubstr(Strings::Get("installation_damaged_text")));
    // Exactly one line, so nothing else may complain about the same file.
    EXPECT_THAT(Log::TakeErrors(), ElementsAre(HasSubstr("level_order.json")));
    // Here the button quits, where the broken designer file above let the player try again.
    Do("tap PopupOk/JuicyButton\nwait 1");
    EXPECT_TRUE(IsQuitRequested());
    EXPECT_NE(curFullyLoadedScene, Scene::Home);
}

TEST_P(DamagedFileTest, AStringTableShowsKeysAndTheGameStillPlays) {
    StartWithDamaged("Localization/strings_en.json");
    RunUntilHome();
    EXPECT_THAT(Log::TakeErrors(), Contains(HasSubstr("strings_en.json")));
    // Found by the object's name, so the tap works although the texts show their keys.
    Do("until PlayButton\ntap PlayButton");
    EXPECT_TRUE(driver->Until([] { return curFullyLoadedScene == Scene::Gameplay; }, 10));
    // Each key that the game shows is reported once, as it first comes up.
    driver.reset();
    Log::TakeErrors();
}

// The binary sample gives its length of 7 because it holds a zero byte, at which a plain string
// would end after 4. The name becomes the end of the test's name.
INSTANTIATE_TEST_SUITE_P(Kinds, DamagedFileTest,
                         testing::Values(Damage{"Cut", "[\"normal_001\", \"norm"}, Damage{"Empty", ""},
                                         Damage{"Binary", std::string("\x89PNG\0\xff\xfe", 7)}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StartUpTest, AStaleDraftIsRemovedAtStart) {
    const std::string draft = UserFolder::File("prefs.json.2147483646.tmp");
    Files::Write(draft, "{");
    Start();
    // Checked without waiting for the home scene, so the removal has to come early in the start.
    EXPECT_FALSE(Files::Exists(draft));
}

TEST_F(StartUpTest, ARoomThatCannotBeStoredSaysSoNotNoConnection) {
    Files::Write(UserFolder::File("remote_assets"), "a file where the cache belongs");
    Start();
    Do("until NoInternetPopup");
    // The popup is the same as for a missing connection; its text and the breadcrumb tell the two
    // causes apart.
    EXPECT_THAT(Do("tree").Dump(), HasSubstr(Strings::Get("no_storage_text")));
    EXPECT_EQ(Breadcrumbs("roomID 8 unable to download. No storage."), 1);
    EXPECT_THAT(Log::TakeErrors(), Contains(HasSubstr(UserFolder::File("remote_assets/"))));
}

}  // namespace
}  // namespace kio
