/*
 * Checks which account a save is loaded from and sent to, and how profiles, life requests and
 * leaderboard rows are read. The scripted tests set a server's answers and compare the requests
 * made; the live ones carry one account from device to device through a running back-end.
 * Identity, load state and profile are static, so the order of steps within a test decides what
 * each later call may do.
 */
#include "cloud/cloud_test.h"
#include "cloud/leaderboards/leaderboards_manager.h"
#include "ui/dialogs/stock_dialogs.h"

namespace kio {
namespace {

using CloudSave::ConnectFBResult;
using testing::ElementsAre;
using testing::IsEmpty;
using CloudAccount = ScriptedCloudTest;
using LiveAccount = LiveCloudTest;

TEST_F(CloudAccount, NothingIsUploadedUntilALoadHasSucceeded) {
    CloudSave::SetFaceID("f");
    // No content, an empty body, an object without data, and data whose level is a list all count
    // as failed loads.
    for (const Reply& failure :
         {Reply::Status(204), Reply::Ok(""), Reply::Ok("{}"), Reply::Ok(R"({"deviceID":"x","data":{"level":[]}})")}) {
        server.On("/save/load", failure);
        EXPECT_EQ(Finish(CloudSave::LoadUserData()), nullptr);
        EXPECT_FALSE(Finish(CloudSave::SaveUserData("{}")));
        // The one request is the load; the refused save sent nothing.
        EXPECT_THAT(Sent(), ElementsAre("GET /save/loadFB/f"));
    }
    // The last failed answer named the device "x", and that must not be adopted along with data
    // that could not be read.
    EXPECT_EQ(CloudSave::GetDeviceID(), "me/1");

    server.On("/save/load", Reply::Ok(R"({"deviceID":"x","faceID":"f","appleID":"a","data":{"level":9}})"));
    EXPECT_EQ(Finish(CloudSave::LoadUserData())->level(), 9);
    EXPECT_EQ(CloudSave::GetDeviceID(), "x");
    Finish(CloudSave::SaveUserData("{}"));
    // With both accounts known the first save goes to the Apple one. After the disconnect the next
    // goes under the device's own identifier, neither "a" nor the adopted "x".
    CloudSave::DisconnectFB();
    Finish(CloudSave::SaveUserData("{}"));
    EXPECT_THAT(Sent(), ElementsAre("GET /save/loadFB/f", "POST /save/saveApple/a {}",
                                    "POST /save/save/" + Device::Identifier() + " {}"));
}

TEST_F(CloudAccount, AFoundAccountStaysPendingAcrossRunsUntilItLoads) {
    // Marked as loaded so that the refused save below is due to the pending switch and not to a
    // missing load.
    CloudSave::isLoaded = true;
    CloudSave::SetAppleID("a");
    server.On("/save/connectFB", Reply::Status(302));
    EXPECT_EQ(Finish(CloudSave::ConnectFB("f")), ConnectFBResult::FoundPresentAccount);
    EXPECT_FALSE(CloudSave::IsAppleConnected());
    EXPECT_FALSE(Finish(CloudSave::SaveUserData("{}")));

    // Rereading the stored preferences stands in for a new run. The load after it has no scripted
    // answer yet, so the switch stays pending.
    Prefs::Reload();
    Finish(CloudSave::LoadUserData());
    EXPECT_TRUE(CloudSave::IsSwitchPending());
    server.On("/save/loadFB/f", Reply::Ok(R"({"deviceID":"x","faceID":"f","data":{}})"));
    Finish(CloudSave::LoadUserData());
    EXPECT_FALSE(CloudSave::IsSwitchPending());
}

TEST_F(LiveAccount, ASaveIsRestoredOnASecondDeviceAndDeletedFromThere) {
    const std::string firstId = CloudSave::GetDeviceID();
    EXPECT_EQ(Finish(CloudSave::LoadUserData()), nullptr);
    EXPECT_FALSE(CloudSave::doesDataExistOnServer());
    User::cur().SetGold(1234);
    ASSERT_TRUE(Finish(User::SaveUserCloud()));
    EXPECT_TRUE(CloudSave::doesDataExistOnServer());
    ASSERT_TRUE(Finish(SocialManager::SetInitialSocialData("Ana", 3, "NZ")));
    EXPECT_EQ(Finish(CloudSave::ConnectFB("face")), ConnectFBResult::ConnectedToThisDevice);

    const TempUserFolder second;
    // From here the calls run as another device with its own folder and identifier, and must reach
    // the first one's data by the shared account alone.
    MoveTo(second);
    EXPECT_NE(CloudSave::GetDeviceID(), firstId);
    EXPECT_EQ(Finish(CloudSave::ConnectFB("face")), ConnectFBResult::FoundPresentAccount);
    const auto restored = Finish(CloudSave::LoadUserData());
    ASSERT_TRUE(restored);
    EXPECT_EQ(restored->Gold(), 1234);
    // Loading the found account makes this device go by the first one's identifier.
    EXPECT_EQ(CloudSave::GetDeviceID(), firstId);
    ASSERT_TRUE(Finish(SocialManager::Get()));
    EXPECT_EQ(SocialManager::userSocialData()->nickname, "Ana");

    const auto best = Finish(LeaderboardsManager::GetLeaderboardPlayersLocal("NZ")).value();
    ASSERT_EQ(best.size(), 1u);
    EXPECT_EQ(best[0].data.level, kLevel);
    EXPECT_EQ(best[0].socialData.nickname, "Ana");

    ASSERT_TRUE(Finish(User::DeleteUser()));
    // Asked directly, past anything the game has cached, the back-end has no save left under that
    // identifier.
    EXPECT_EQ(backend.Send("GET", "/save/load/" + firstId).status, 204);
    EXPECT_THAT(Finish(LeaderboardsManager::GetLeaderboardPlayersGlobal()).value(), IsEmpty());
}

TEST_F(LiveAccount, AnOldTournamentProfileBecomesTheProfile) {
    // A name without an icon is not enough for a profile; once the icon is set too, the next read
    // makes one, with the country filled in as US.
    User::cur().tournamentData.myName = "Old Ana";
    EXPECT_TRUE(Finish(SocialManager::Get()));
    EXPECT_EQ(SocialManager::status(), SocialManager::Status::NotSet);

    User::cur().tournamentData.myIcon = 2;
    EXPECT_TRUE(Finish(SocialManager::Get()));
    const auto profile = SocialManager::userSocialData();
    ASSERT_TRUE(profile);
    EXPECT_EQ(std::tie(profile->nickname, profile->icon, profile->country), std::tuple("Old Ana", 2, "US"));
}

TEST_F(LiveAccount, ThePlayerIsAskedForAProfileAndMayRetryWhenOffline) {
    std::optional<SocialManager::ProfileChoice> choice;
    // The lambda holds `choice` by reference, so assigning it later changes the player's answer.
    // While it is empty the flow ends with false.
    SocialManager::instance->askForProfile = [&] { return Completed(choice); };
    EXPECT_FALSE(Finish(SocialManager::SetSocialData()));

    choice = {"Ana", 5};
    Device::SetOffline(true);
    const Task<bool> flow = SocialManager::SetSocialData();
    StepFor(1);
    // Offline, the flow waits at the popup instead of failing, and the tap below lets this same
    // task go on to true.
    ASSERT_TRUE(flow.pending());
    Device::SetOffline(false);
    Tap(Shown<NoInternetPopup>()->button);
    EXPECT_TRUE(Finish(flow));
    EXPECT_EQ(SocialManager::userSocialData()->icon, 5);
}

TEST_F(CloudAccount, AProfileWithoutACountryIsGivenOne) {
    server.On("/social/", Reply::Ok(R"({"nickname":"Me","teamData":null})"));
    // Without an answer for the country the read is false, yet the profile counts as set.
    EXPECT_FALSE(Finish(SocialManager::Get()));
    EXPECT_EQ(SocialManager::status(), SocialManager::Status::Set);

    server.On("/geo/json", Reply::Ok(R"({"country":"NZ","region":"Otago"})"));
    EXPECT_TRUE(Finish(SocialManager::Get()));
    EXPECT_EQ(SocialManager::userSocialData()->country, "NZ");
}

TEST_F(CloudAccount, ALifeMayBeAskedForOnlyAfterTheCooldown) {
    UserTeamData team;
    team.SetLastLifeRequestDate(kNow.AddHours(-3));
    // Asked three hours ago with one hour left makes a cooldown of four.
    EXPECT_EQ(team.timeLeftForNextLifeRequest(), TimeSpan::FromHours(1));
    SetServerTime(kNow.AddHours(1));
    // At exactly four hours asking is still refused; one millisecond more allows it.
    EXPECT_FALSE(team.canRequestLife());
    SetServerTime(kNow.AddHours(1).AddMilliseconds(1));
    EXPECT_TRUE(team.canRequestLife());
}

TEST_F(CloudAccount, MisshapenLeaderboardRowsTakeDefaultsOrAreSkipped) {
    server.On("/leaderboards/",
              Reply::Ok(R"([null, 5, {"data":{"level":3}}, {"deviceID":"a","data":null,"socialData":7},
        {"deviceID":"b","socialData":{"icon":"x","teamData":{"teamName":"Koi","emblem":null}}}])"));
    // The first three entries have no device id and are skipped. Row "a" stays with level 0
    // despite its null data, and row "b" keeps its team despite the mistyped icon.
    const auto rows = Finish(LeaderboardsManager::GetLeaderboardPlayersGlobal()).value();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].data.level, 0);
    EXPECT_EQ(rows[1].socialData.teamData.teamName, "Koi");
    EXPECT_EQ(rows[1].socialData.teamData.emblem, std::nullopt);
}

}  // namespace

}  // namespace kio
