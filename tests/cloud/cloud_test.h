#pragma once

#include <string>
#include <vector>

#include "cloud/cloudsave/cloud_save.h"
#include "cloud/events/bunny_race.h"
#include "cloud/events/score_events.h"
#include "cloud/events/team_events.h"
#include "cloud/events/waters_path.h"
#include "cloud/social/social_manager.h"
#include "cloud/teams/teams_manager.h"
#include "data/rules/rules.h"
#include "data/user/user.h"
#include "platform/storage/prefs.h"
#include "platform/storage/settings.h"
#include "platform/text/strings.h"
#include "services/analytics/analytics_manager.h"
#include "support/backend_process.h"
#include "support/net/loopback_server.h"
#include "support/net/step_until.h"
#include "support/stand_ins.h"
#include "support/ui_test.h"

namespace kio {

/// An online player past every level gate, under the shipped rules.
class CloudTest : public UiTest {
protected:
    static constexpr int kLevel = 70;

    CloudTest() {
        Device::SetOffline(false);
        ReachLevel();
        Finish(AnalyticsManager::Init());
        Finish(Rules::Init(GeneralRulesSO::Get(), FirebaseDefaultSO::Get()));
    }

    static void ReachLevel() {
        User::cur().SetLevel(kLevel);
        User::cur().didShowTeamsTutorial = true;
    }

    static void UseServer(const std::string& address) { Settings::Override("cloud", "serverOverride", address); }

    /// As `Finish`, but leaves real time for what the server pushes meanwhile.
    template <class T>
    static T Await(const Task<T>& task) {
        StepUntil([&] { return !task.pending(); });
        return task.result();
    }
};

/// Against a server that answers what the test tells it to. The player's id needs encoding.
class ScriptedCloudTest : public CloudTest {
protected:
    ScriptedCloudTest() {
        UseServer(server.url());
        CloudSave::SetDeviceID("me/1");
        SetServerTime();
    }

    /// The requests since the last call, each as "METHOD target body".
    std::vector<std::string> Sent() {
        std::vector<std::string> lines;
        for (const auto requests = server.requests(); seen_ < requests.size(); ++seen_) {
            const ReceivedRequest& request = requests[seen_];
            lines.push_back(Trim(request.method + " " + request.target + " " + request.body));
        }
        return lines;
    }

    /// Scripts a login as the leader of the team "T", whose other member is "bo".
    void ScriptLogin() {
        server.On("/socket", Reply::Socket({R"({"event":"provide_socket_id","data":{"socketID":"S"}})"}));
        server.On("/social/get/", Reply::Ok(R"({"nickname":"Me","icon":4,"country":"NZ","teamData":{"teamID":"T"}})"));
        server.On("/teams/login", Reply::Ok(""));
        server.On("/teams/get_my_team_chat", Reply::Ok(R"({"teamID":"T","country":"NZ","members":[
            {"deviceID":"me/1","role":2},{"deviceID":"bo","nickname":"Bo"}]})"));
    }

    void LogIn() {
        ScriptLogin();
        ASSERT_TRUE(Await(TeamsManager::Connect()));
        Sent();
    }

    LoopbackServer server;

private:
    std::size_t seen_ = 0;
};

/// Against the real back-end, on a Monday morning.
class LiveCloudTest : public CloudTest {
protected:
    explicit LiveCloudTest(int rivals = 0) : backend({.rivals = rivals}) {
        UseServer(backend.address());
        SetServerTime(*DateTime::ParseIso(BackendProcess::Options().now));
    }

    /// Moves the server's clock and the game's; the device's moves enough to outdate every cache.
    void SetNow(const std::string& now) {
        backend.SetNow(now);
        Clock::Advance(TimeSpan::FromMinutes(1));
        SetServerTime(*DateTime::ParseIso(now));
    }

    /// Puts this device away and starts the game on the other.
    static void MoveTo(const TempUserFolder& device) {
        Await(TeamsManager::Reset());
        SocialManager::ResetData();
        CloudSave::isLoaded = false;
        User::SaveUserLocal(User::cur());
        device.Use();
        User::SetUser(nullptr);
    }

    /// Loads, makes a profile and logs in to the teams.
    static void SignUp(const std::string& nickname) {
        ReachLevel();
        Await(CloudSave::LoadUserData());
        ASSERT_TRUE(Await(SocialManager::SetInitialSocialData(nickname, 3, "NZ")));
        ASSERT_TRUE(Await(TeamsManager::Connect()));
    }

    BackendProcess backend;
};

}  // namespace kio
