#include <benchmark/benchmark.h>

#include <functional>

#include "cloud/cloudsave/cloud_save.h"
#include "cloud/events/score_events.h"
#include "cloud/teams/teams_manager.h"
#include "core/time/timer_manager.h"
#include "engine/canvas/drawing.h"
#include "engine/runtime/frame.h"
#include "events/common/event_popups.h"
#include "events/tournament/ranked_events.h"
#include "platform/json/json.h"
#include "platform/time/clock.h"
#include "scenery.h"
#include "social/chat/chat_panel.h"
#include "social/leaderboards/leaderboard_lists.h"
#include "ui/dev/scroll_optimizer_tester.h"
#include "ui/kit/screens.h"
#include "ui/scroll/scroll_rect_simple.h"

namespace kio::bench {
namespace {

constexpr int kFramesEachWay = 100;
constexpr float kSpeed = 90;

/// Moves a list `kSpeed` a frame, `kFramesEachWay` frames one way and as many back, drawing every frame.
void RaceToAndFro(benchmark::State& state, const std::function<void(float)>& moveBy) {
    const Action draw = [] { BuildDrawList(); };
    int frame = 0;
    for (auto _ : state) {
        moveBy(frame++ / kFramesEachWay % 2 == 0 ? kSpeed : -kSpeed);
        StepFrame(kFrameSeconds, draw);
    }
}

/// Whole frames of a list that races to and fro about its middle, refilling a row in every other one.
void ScrollingList(benchmark::State& state) {
    const SceneScope scope;
    const auto scroll = Instantiate(BuildScrollOptimizerTester, kit::ScreenCanvas(SceneRoot(), "Canvas"),
                                    static_cast<int>(state.range(0)), true)
                            ->scroll;
    const Action draw = [] { BuildDrawList(); };
    StepFrame(kFrameSeconds, draw);
    scroll->SetPos((scroll->GetMaxPos() - kSpeed * kFramesEachWay) / 2);

    RaceToAndFro(state, [&](float step) { scroll->SetPos(scroll->y() + step); });
    state.counters["rows"] = scroll->content->childCount();
}

/// The same over a ranking of players, with the player's own row pinned in the middle.
void ScrollingLeaderboard(benchmark::State& state) {
    const SceneScope scope;
    const int count = static_cast<int>(state.range(0));
    std::vector<LeaderboardPlayerData> rows(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        LeaderboardPlayerData& row = rows[static_cast<std::size_t>(i)];
        row.deviceID = i == count / 2 ? CloudSave::GetDeviceID() : std::to_string(i);
        row.data.level = count - i;
        row.socialData.nickname = "Player " + std::to_string(i + 1);
        row.socialData.icon = i % 18;
        if (i % 2 == 0) row.socialData.teamData = {.teamID = "T", .teamName = "Team " + std::to_string(i), .emblem = 1};
    }
    // The server's time is known, as it is once the game has started.
    SceneRoot().AddChild("Timer").Add<TimerManager>()->SetFetchedDate(Clock::UtcNow());
    Object& canvas = kit::ScreenCanvas(SceneRoot(), "Canvas");
    canvas.SetActive(false);
    const auto list = Instantiate(BuildLeaderboardList, canvas, "Ranking", PlayersGlobal());
    list->lastFetchTime = Clock::Now();
    list->Show(PlayerRecords(rows));
    canvas.SetActive(true);
    const Action draw = [] { BuildDrawList(); };
    StepFrame(kFrameSeconds, draw);
    const auto& scroll = list->scroll;
    scroll->SetPos((scroll->GetMaxPos() - kSpeed * kFramesEachWay) / 2);

    RaceToAndFro(state, [&](float step) { scroll->SetPos(scroll->y() + step); });
    state.counters["rows"] = scroll->content->childCount();
}

/// The same over an event's ranking as its popups show it, with the player's own row pinned in the middle. Each row
/// is filled, its place's prize looked up, as it comes into view. Names and scores are as long in a small group as in
/// a large one, as they are in the game: only the places grow with the group.
void ScrollingEventRanking(benchmark::State& state) {
    const SceneScope scope;
    const int count = static_cast<int>(state.range(0));
    auto group = std::make_shared<TournamentData>();
    group->endDate = Clock::UtcNow().AddDays(2);
    group->users.resize(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        TournamentUser& user = group->users[static_cast<std::size_t>(i)];
        user.id = i == count / 2 ? CloudSave::GetDeviceID() : std::to_string(i);
        user.name = "Player " + std::to_string(10'000 + i);
        user.icon = i % 18;
        user.premiumType = i % 5 == 0;
        user.score = 90'000 - 7 * i;
    }
    Tournaments::SetTournament(group);
    SceneRoot().AddChild("Timer").Add<TimerManager>()->SetFetchedDate(Clock::UtcNow());
    Object& canvas = kit::ScreenCanvas(SceneRoot(), "Canvas");
    const auto list = BuildEventRankingList(canvas, TournamentEntry(),
                                            Fill(Insets{.left = 24, .top = 400, .right = 24, .bottom = 200}), canvas);
    list->Init(TournamentEntry().standings());
    const auto& scroll = list->scroll;
    // The rows slide in first, and the list holds still until they have.
    const Action draw = [] { BuildDrawList(); };
    while (!scroll->Interactable()) StepFrame(kFrameSeconds, draw);
    scroll->SetPos((scroll->GetMaxPos() - kSpeed * kFramesEachWay) / 2);

    RaceToAndFro(state, [&](float step) { scroll->SetPos(scroll->y() + step); });
    state.counters["rows"] = scroll->content->childCount();
    Tournaments::SetTournament(nullptr);
}

/// The same over a team's chat, whose rows all exist and are switched off out of view: messages of others and of
/// the player, and team events, in turn.
void ScrollingChat(benchmark::State& state) {
    const SceneScope scope;
    const int count = static_cast<int>(state.range(0));
    auto chat = std::make_shared<MyTeamChatData>();
    chat->teamID = "T";
    const DateTime start = Clock::UtcNow().AddDays(-30);
    for (int i = 0; i < count; ++i) {
        const std::string id = i % 3 == 1 ? "me" : "m" + std::to_string(i % 7);
        const Json sender = Json::Object({{"deviceID", id}, {"nickname", "Player " + std::to_string(i % 7)}});
        auto message = std::make_shared<TeamMessage>();
        message->date = start.AddMinutes(i);
        message->message_type = i % 3 == 2 ? TeamMessageType::Join : TeamMessageType::Chat;
        message->data = Json::Object({{"sender", sender}, {"message", "Message number " + std::to_string(i)}});
        chat->messages.push_back(std::move(message));
    }
    SceneRoot().AddChild("Timer").Add<TimerManager>()->SetFetchedDate(Clock::UtcNow());
    TeamsManager::ShowOffline(chat, "me");
    Object& canvas = kit::ScreenCanvas(SceneRoot(), "Canvas");
    Object& slot = canvas.AddChild("Slot", Fill(Insets{.left = 24, .top = 400, .right = 24, .bottom = 200}));
    const auto panel = Instantiate(BuildTeamChat, slot, Ref<ITabSlider>());
    const Action draw = [] { BuildDrawList(); };
    StepFrame(kFrameSeconds, draw);
    const auto scroll = panel->object().Get<ScrollRectSimple>();
    scroll->SetPosNormalized(0.5f);

    RaceToAndFro(state, [&](float step) { scroll->SetY(scroll->y() + step); });
    state.counters["active"] = static_cast<double>(
        std::ranges::count_if(panel->instantiatedMessages, [](const auto& row) { return row->IsEnabled(); }));
    TeamsManager::ShowOffline(nullptr, "me");
}

BENCHMARK(ScrollingChat)->Arg(100)->Arg(10'000)->Unit(benchmark::kMicrosecond);

BENCHMARK(ScrollingEventRanking)->Arg(100)->Arg(10'000)->Unit(benchmark::kMicrosecond);

BENCHMARK(ScrollingLeaderboard)->Arg(100)->Arg(100'000)->Unit(benchmark::kMicrosecond);

// The middle size shows labels as long as those of the largest, which cost more to lay out than two digits.
BENCHMARK(ScrollingList)->Arg(100)->Arg(21'000)->Arg(100'000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kio::bench
