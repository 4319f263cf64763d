// What the back-end answers, through the real clients, and what it pushes.
#include <optional>

#include "cloud/cloudsave/cloud_save.h"
#include "cloud/events/bunny_race.h"
#include "cloud/events/score_events.h"
#include "cloud/events/team_events.h"
#include "cloud/events/waters_path.h"
#include "cloud/leaderboards/leaderboards_manager.h"
#include "cloud/social/social_manager.h"
#include "cloud/teams/teams_manager.h"
#include "cloud/time/time_provider.h"
#include "cloud/transport/web_socket_server.h"
#include "data/rules/rules.h"
#include "data/user/user.h"
#include "engine/base/log.h"
#include "engine/runtime/frame.h"
#include "engine/task/promise.h"
#include "fuzz/targets.h"
#include "platform/device/device.h"
#include "platform/storage/settings.h"
#include "support/net/loopback_server.h"

namespace kio::fuzz {
namespace {

/// Every request of `ask` gets this body.
void Answer(const std::string& body, Task<> (*ask)()) {
    // A server keeps every connection it has had, so it is replaced now and then.
    constexpr int kAnswersPerServer = 100;
    static std::optional<LoopbackServer> server;
    static int answers = 0;
    if (answers++ % kAnswersPerServer == 0) Settings::Override("cloud", "serverOverride", server.emplace().url());

    server->On("/", Reply::Ok(body));
    const Task<> asking = ask();
    SettlePendingWork();
    while (asking.pending()) StepSettled();
    asking.result();
}

/// The player "me", past every level gate and in the team "T".
void SignIn() {
    if (!Rules::isInitialized) {
        User::cur().SetLevel(70);
        const Task<> building = Rules::Init(GeneralRulesSO::Get(), FirebaseDefaultSO::Get());
        while (building.pending()) StepFrame();
        CloudSave::SetDeviceID("me");
        TeamsManager::Connect();  // In vain while offline, but from here on the pushes have their listeners.
        StepSettled();
        Device::SetOffline(false);
    }
    CloudSave::SetDeviceID("me");
    CloudSave::SetFaceID({});
    CloudSave::SetAppleID({});
    const auto profile = SocialManager::userSocialData();
    if (profile && profile->teamData.teamID == "T") return;
    Answer(R"({"nickname":"Me","country":"NZ","teamData":{"teamID":"T"}})",
           []() -> Task<> { return SocialManager::Get(); });
}

template <class Service, auto kFetch, auto kRecord>
Task<> AskForScores() {
    Service::Reset();
    Service::SetAccumulatedScore(5);
    co_await kFetch();
    Service::state();
    if (const auto record = kRecord()) {
        for (const auto& user : record->users) user.Score();
    }
}

Task<> AskForRace() {
    BunnyRace::Reset();
    co_await BunnyRace::GetBunnyRace();
    BunnyRace::state();
    BunnyRace::ShouldCompleteWithNoRewards();
    if (const auto race = BunnyRace::curBunnyRace()) race->Places();
}

Task<> AskForPath() {
    WatersPath::Reset();
    co_await WatersPath::Get();
    if (WatersPath::state() == RaceState::CanComplete) WatersPath::completeType();
    if (const auto room = WatersPath::curWatersPath()) {
        room->Rewards();
        room->GetPlayerRank("me");
    }
}

template <class Service>
Task<> AskForTeamEvent() {
    co_await Service::Get();
    Service::state();
}

void AskAboutTheChat() {
    TeamsManager::state();
    TeamsManager::myRole();
    const auto chat = TeamsManager::CurrentTeamChatData();
    if (const auto* member = chat ? chat->FindMember("bo") : nullptr) member->IsPremium();
}

struct Request {
    std::string_view name;
    Task<> (*ask)();
};

constexpr Request kRequests[] = {
    {"time", []() -> Task<> { return TimeProvider::GetNow(); }},
    {"save", []() -> Task<> { return CloudSave::LoadUserData(); }},
    {"profile", []() -> Task<> { return SocialManager::Get(); }},
    {"players", []() -> Task<> { return LeaderboardsManager::GetLeaderboardPlayersGlobal(); }},
    {"teams",
     []() -> Task<> {
         return WhenAll({LeaderboardsManager::GetLeaderboardTeamsGlobal(), TeamsManager::FindTeams("T")});
     }},
    {"team", []() -> Task<> { return WhenAll({TeamsManager::GetTeamInfo("T"), TeamsManager::GetMyTeamDetails("T")}); }},
    {"chat", []() -> Task<> { return TeamsManager::GetMyTeamChat("T"); }},
    {"tournament", AskForScores<Tournaments, Tournaments::GetTournament, Tournaments::curTournament>},
    {"badges", AskForScores<BadgeRun, BadgeRun::Get, BadgeRun::curBadgeRun>},
    {"contest", AskForScores<WeeklyContests, WeeklyContests::Join, WeeklyContests::curWeeklyContest>},
    {"race", AskForRace},
    {"path", AskForPath},
    {"festival", AskForTeamEvent<TeamFestivals>},
    {"cup", AskForTeamEvent<DojoCups>},
};

/// The input is {"name of a request": its answer}.
void RunAnswer(const std::string& input) {
    const Json answers = Json::TryParse(input).value_or(nullptr);
    for (const auto& [name, ask] : kRequests) {
        if (!answers.Has(name)) continue;
        SignIn();
        Answer(answers[name].isString() ? answers[name].AsString() : answers[name].Dump(), ask);
        AskAboutTheChat();
    }
}

/// The input is a list of pushes, or else the text of one.
void RunPushes(const std::string& input) {
    SignIn();
    WebSocketServer::HandleMessage(R"({"event":"accepted_to_team","data":{"teamID":"T",
        "members":[{"deviceID":"me","role":2},{"deviceID":"bo"}]}})");
    const Json pushes = Json::TryParse(input).value_or(nullptr);
    if (!pushes.isArray()) WebSocketServer::HandleMessage(input);
    for (const Json& push : pushes.items()) WebSocketServer::HandleMessage(push.Dump());
    AskAboutTheChat();
    SocialManager::userSocialData()->teamData.teamID = "T";
    SocialManager::userSocialData()->teamData.receivedLifes.Clear();
}

}  // namespace

std::vector<Target> ServerTargets() {
    return {{"answers", [] { return SeedFile("answers"); }, RunAnswer},
            {"pushes", [] { return SeedFile("pushes"); }, RunPushes}};
}

}  // namespace kio::fuzz
