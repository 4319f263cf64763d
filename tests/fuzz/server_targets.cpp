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
#include "engine/object/prefab.h"
#include "engine/runtime/frame.h"
#include "engine/task/promise.h"
#include "events/bunny/bunny_race_entry.h"
#include "events/bunny/bunny_race_panel.h"
#include "events/common/event_popups.h"
#include "events/staged/staged_race.h"
#include "events/team/team_cup_popup.h"
#include "events/team/team_festival_popup.h"
#include "events/team/team_rules.h"
#include "events/tournament/ranked_events.h"
#include "fuzz/targets.h"
#include "gameplay/flow/preboosters/panels/race_panels.h"
#include "platform/device/device.h"
#include "platform/storage/settings.h"
#include "social/chat/chat_panel.h"
#include "social/leaderboards/leaderboard_lists.h"
#include "social/leaderboards/weekly_contest_panel.h"
#include "social/teams/found_team_details.h"
#include "social/teams/my_team_details.h"
#include "social/teams/team_lists.h"
#include "support/net/loopback_server.h"
#include "ui/kit/kit.h"

namespace kio::fuzz {
namespace {

/// From here on every request gets this body.
void Serve(const std::string& body) {
    // A server keeps every connection it has had, so it is replaced now and then.
    constexpr int kAnswersPerServer = 100;
    // Static, so that the server outlives the call and can answer requests made after Serve has
    // returned.
    static std::optional<LoopbackServer> server;
    static int answers = 0;
    // True at calls 0, 100, 200 and so on. The first call therefore always creates the server,
    // which the next line relies on. A new server has a new address, so the setting is changed
    // with it.
    if (answers++ % kAnswersPerServer == 0) Settings::Override("cloud", "serverOverride", server.emplace().url());
    server->On("/", Reply::Ok(body));
}

/// Every request of `ask` gets this body.
void Answer(const std::string& body, Task<> (*ask)()) {
    // The body must be in place before ask() runs, since the task may send its request at once.
    Serve(body);
    const Task<> asking = ask();
    SettlePendingWork();
    while (asking.pending()) StepSettled();
    // Taken only once the task is no longer pending.
    asking.result();
}

/// The player "me", past every level gate and in the team "T".
void SignIn() {
    // Once for the whole process, as building the rules is slow work that later inputs can share.
    // The order counts: the level is set before the rules are built, and the device goes online
    // only after Connect.
    if (!Rules::isInitialized) {
        User::cur().SetLevel(70);
        const Task<> building = Rules::Init(GeneralRulesSO::Get(), FirebaseDefaultSO::Get());
        while (building.pending()) StepFrame();
        CloudSave::SetDeviceID("me");
        TeamsManager::Connect();  // In vain while offline, but from here on the pushes have their listeners.
        StepSettled();
        Device::SetOffline(false);
    }
    // Set again at every call, because an earlier answer may have left other identities behind.
    CloudSave::SetDeviceID("me");
    CloudSave::SetFaceID({});
    CloudSave::SetAppleID({});
    const auto profile = SocialManager::userSocialData();
    // Saves a request when the last input left the team alone.
    if (profile && profile->teamData.teamID == "T") return;
    // This replaces the body being served, so callers must sign in before they serve their own.
    Answer(R"({"nickname":"Me","country":"NZ","teamData":{"teamID":"T"}})",
           []() -> Task<> { return SocialManager::Get(); });
}

// kFetch and kRecord are the service's own functions, passed as template arguments so that one
// body fits events whose functions differ in name.
template <class Service, auto kFetch, auto kRecord>
Task<> AskForScores() {
    // Drops the event of an earlier answer, so that this one is fetched afresh. The score is set
    // afterwards and is there when the fetch begins.
    Service::Reset();
    Service::SetAccumulatedScore(5);
    co_await kFetch();
    Service::state();
    // An answer may bring no event, and then there are no users to ask.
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
    // The kind of completion is asked for only in the state that has one.
    if (WatersPath::state() == RaceState::CanComplete) WatersPath::completeType();
    if (const auto room = WatersPath::curWatersPath()) {
        room->Rewards();
        // The ID that SignIn sets. The answer decides whether the room has such a player at all.
        room->GetPlayerRank("me");
    }
}

// Unlike AskForScores, this resets nothing before it fetches.
template <class Service>
Task<> AskForTeamEvent() {
    co_await Service::Get();
    Service::state();
}

void AskAboutTheChat() {
    TeamsManager::state();
    TeamsManager::myRole();
    const auto chat = TeamsManager::CurrentTeamChatData();
    // Both the chat and the member may be missing. "bo" is the team mate that RunPushes puts into
    // the team.
    if (const auto* member = chat ? chat->FindMember("bo") : nullptr) member->IsPremium();
}

// A plain function pointer, so an entry can capture nothing and its coroutine has no closure to
// outlive.
struct Request {
    std::string_view name;
    Task<> (*ask)();
};

// RunAnswer and RunScreens walk this table, so its order, and not that of the input, decides which
// request goes first. The names are the keys of the input and also link an entry to its screen in
// kScreens; "time", "save" and "profile" have none.
constexpr Request kRequests[] = {
    {"time", []() -> Task<> { return TimeProvider::GetNow(); }},
    {"save", []() -> Task<> { return CloudSave::LoadUserData(); }},
    {"profile", []() -> Task<> { return SocialManager::Get(); }},
    {"players", []() -> Task<> { return LeaderboardsManager::GetLeaderboardPlayersGlobal(); }},
    {"localPlayers", []() -> Task<> { return LeaderboardsManager::GetLeaderboardPlayersLocal("NZ"); }},
    {"localTeams", []() -> Task<> { return LeaderboardsManager::GetLeaderboardTeamsLocal("NZ"); }},
    {"teams",
     []() -> Task<> {
         // Both requests get the same body, so one answer tries two readers at once.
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
    // Text that does not parse becomes a JSON null, which has no names, so nothing is asked.
    const Json answers = Json::TryParse(input).value_or(nullptr);
    for (const auto& [name, ask] : kRequests) {
        if (!answers.Has(name)) continue;
        // Repeated for each request, since the answer before may have changed the player or the
        // team.
        SignIn();
        // A string is served bare, which lets an input hold a body that is not JSON:
        // {"time":"abc"} serves abc, while {"time":{"a":1}} serves {"a":1}.
        Answer(answers[name].isString() ? answers[name].AsString() : answers[name].Dump(), ask);
        AskAboutTheChat();
    }
}

// The screens that show what the server answered, each built in a canvas of its own once the client holds the
// answer, and the strips of the level's start popup that show an event. Those that ask the server themselves get the
// same answer.

/// The team search's rows, beside the ranking of teams.
Task<> ShowTeams(Ref<Object> canvas) {
    Instantiate(BuildLeaderboardList, *canvas, "Ranking", TeamsGlobal());
    const auto found = co_await TeamsManager::FindTeams("T");
    constexpr std::size_t kMostRows = 50;
    // `found` is tested before its size is read, as the search may give nothing. A list of 1000
    // teams is cut to 50 rows, which bounds the time of one input.
    for (std::size_t i = 0; found && i < std::min(found->size(), kMostRows); ++i) {
        Instantiate(BuildFoundTeamVisual, *canvas)->Init((*found)[i]);
    }
}

// The second popup opens only after the first has finished opening.
Task<> ShowTeam(Ref<Object> canvas) {
    co_await Instantiate(BuildFoundTeamDetailsPopup, *canvas)->Open("T");
    co_await Instantiate(BuildMyTeamDetailsPopup, *canvas)->Open("T");
}

void OpenRankings(Object& canvas, const EventEntry& entry) {
    // Opens the popup both ways, whatever state the event is in.
    for (const bool claim : {false, true}) Instantiate(BuildEventRankingPopup, canvas, entry, claim)->Open();
}

/// The event's join, running and claim strips on the level's start popup: of the race, the badge run, the tournament
/// or the staged race, in that order.
void OpenStrips(Object& canvas, std::size_t event) {
    const auto start = kit::Dialog(canvas, "PreboostersPopup", {});
    const auto templates = RaceStripTemplates();
    for (std::size_t kind = 0; kind < 3; ++kind) {
        // The templates lie in threes, one group for each event: event 2 takes 6, 7 and 8. A group
        // that is not there makes at() throw.
        templates.at(event * 3 + kind).prefab.Instantiate(*start.root)->Open(start.popup);
    }
}

// Opening is not awaited, so this task ends at once and the popup goes on in the frames that
// RunScreens steps. The co_return is what makes the function a coroutine, as there is no co_await.
Task<> ShowFestival(Ref<Object> canvas) {
    if (const auto festival = TeamFestivals::curTeamFestival()) {
        Instantiate(BuildTeamFestivalPopup, *canvas)->OpenAsync(festival, TeamEventView::Festival());
    }
    co_return;
}

Task<> ShowCup(Ref<Object> canvas) {
    if (const auto cup = DojoCups::curDojoCup()) {
        Instantiate(BuildDojoCupPopup, *canvas)->OpenAsync(cup, TeamEventView::Cup());
    }
    co_return;
}

struct Screen {
    std::string_view request;
    // The canvas comes by value, so a coroutine that is suspended still holds its own reference.
    Task<> (*show)(Ref<Object> canvas);
};

constexpr Screen kScreens[] = {
    {"players",
     [](Ref<Object> canvas) -> Task<> {
         Instantiate(BuildLeaderboardList, *canvas, "Ranking", PlayersGlobal());
         co_return;
     }},
    {"localPlayers",
     [](Ref<Object> canvas) -> Task<> {
         Instantiate(BuildLeaderboardList, *canvas, "Ranking", PlayersLocal());
         co_return;
     }},
    {"localTeams",
     [](Ref<Object> canvas) -> Task<> {
         Instantiate(BuildLeaderboardList, *canvas, "Ranking", TeamsLocal());
         co_return;
     }},
    {"teams", ShowTeams},
    {"team", ShowTeam},
    {"chat",
     [](Ref<Object> canvas) -> Task<> {
         // An empty reference, as the chat stands here without a tab slider around it.
         Instantiate(BuildTeamChat, *canvas, Ref<ITabSlider>());
         co_return;
     }},
    {"tournament",
     [](Ref<Object> canvas) -> Task<> {
         OpenRankings(*canvas, TournamentEntry());
         OpenStrips(*canvas, 2);
         co_return;
     }},
    {"badges",
     [](Ref<Object> canvas) -> Task<> {
         OpenRankings(*canvas, BadgeRunEntry());
         OpenStrips(*canvas, 1);
         co_return;
     }},
    {"contest",
     [](Ref<Object> canvas) -> Task<> {
         Instantiate(BuildWeeklyContestPanel, *canvas);
         co_return;
     }},
    {"race",
     [](Ref<Object> canvas) -> Task<> {
         Instantiate(BuildBunnyRacePanel, *canvas, BunnyRaceEntry())->Open();
         OpenStrips(*canvas, 0);
         co_return;
     }},
    {"path",
     [](Ref<Object> canvas) -> Task<> {
         Instantiate(BuildWatersPathPanel, *canvas)->Open();
         OpenStrips(*canvas, 3);
         co_return;
     }},
    {"festival", ShowFestival},
    {"cup", ShowCup},
};

/// As `answers`, and then the screens that show each answer run for a second.
void RunScreens(const std::string& input) {
    constexpr double kShownSeconds = 1;
    const Json answers = Json::TryParse(input).value_or(nullptr);
    for (const auto& [name, ask] : kRequests) {
        if (!answers.Has(name)) continue;
        SignIn();
        const std::string answer = answers[name].isString() ? answers[name].AsString() : answers[name].Dump();
        Answer(answer, ask);
        const auto screen = std::ranges::find(kScreens, name, &Screen::request);
        // The answer has still been through the client; only the showing is skipped.
        if (screen == std::end(kScreens)) continue;
        const Ref<Object> canvas = &kit::ScreenCanvas(SceneRoot(), "Screens");
        // Counts towards kAnswersPerServer like any other, so a request with a screen uses at
        // least two of the hundred.
        Serve(answer);
        const Task<> showing = screen->show(canvas);
        // Counts frames and does not ask whether `showing` is done, so an answer that keeps a
        // screen waiting cannot hold up the run. With a kFrameSeconds of 0.25 this would be four
        // steps.
        for (double left = kShownSeconds; left > 0; left -= kFrameSeconds) StepSettled();
        canvas->DestroyNow();
        // One more step after the canvas is gone, so that work still waiting on it comes up now
        // and not during the next request.
        StepSettled();
    }
}

/// The input is a list of pushes, or else the text of one. They arrive while the team's chat is open, which shows
/// each as it comes.
void RunPushes(const std::string& input) {
    SignIn();
    // Puts the player and "bo" into the team before the chat is built, so that pushes about either
    // have a member to find.
    WebSocketServer::HandleMessage(R"({"event":"accepted_to_team","data":{"teamID":"T",
        "members":[{"deviceID":"me","role":2},{"deviceID":"bo"}]}})");
    Object& canvas = kit::ScreenCanvas(SceneRoot(), "Screens");
    Instantiate(BuildTeamChat, canvas, Ref<ITabSlider>());
    StepSettled();
    const Json pushes = Json::TryParse(input).value_or(nullptr);
    // Goes on as it came, even if it is no JSON at all, whereas the entries of a list are parsed
    // and written out again.
    if (!pushes.isArray()) WebSocketServer::HandleMessage(input);
    for (const Json& push : pushes.items()) WebSocketServer::HandleMessage(push.Dump());
    // Lets the chat deal with the pushes before its canvas is destroyed.
    StepSettled();
    canvas.DestroyNow();
    AskAboutTheChat();
    // A push may have changed the team. With "T" back in place the next SignIn finds what it wants
    // and makes no request.
    SocialManager::userSocialData()->teamData.teamID = "T";
    // Received lives would otherwise pile up from one input to the next.
    SocialManager::userSocialData()->teamData.receivedLifes.Clear();
}

}  // namespace

std::vector<Target> ServerTargets() {
    // Both targets read the same form of input, so they share one seed file.
    return {{"answers", [] { return SeedFile("answers"); }, RunAnswer},
            {"screens", [] { return SeedFile("answers"); }, RunScreens},
            {"pushes", [] { return SeedFile("pushes"); }, RunPushes}};
}

}  // namespace kio::fuzz
