#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cloud/events/event_service.h"
#include "cloud/events/event_windows.h"
#include "cloud/teams/team_members.h"
#include "data/remote_config/remote_keys.h"
#include "data/rewards/reward.h"

namespace kio::inline Pellucor::inline Cloud {

/// What a score event's client says of itself, as its `kDeclaration`. The shared parts take the rest from it: start-up
/// gives it its rules, a won level scores in it, and a player restored from the cloud has it forget its group.
struct ScoreEventDeclaration {
    /// The key of its rules, with its default in `assets/remote_defaults/<key>.json`.
    RemoteConfigManager::TextKey rulesKey;
    /// The time left of the window in which it can be joined: zero while it is shut or the server's time is unknown.
    TimeSpan (*windowTimeLeft)() = nullptr;
    /// What a won normal or challenge level scores, from its reward multiplier, while the player is in a running
    /// group; none for an event that counts its points itself.
    int (*pointsForWin)(int multiplier) = nullptr;
};

/// What start-up, the win and a restored player do to every score event, and what must agree with the back-end.
struct ScoreEventHooks {
    RemoteConfigManager::TextKey rulesKey;
    void (*provideRules)(std::string_view json);
    void (*reset)();
    /// Adds the points of a won level, if the event counts them so.
    void (*scoreWin)(int multiplier);
    const ServiceAddress& (*address)();
    /// As declared; none for an event that can be joined at any time.
    TimeSpan (*windowTimeLeft)();
};

namespace ScoreEvents {

/// Every score event whose client is in the program, each entered once before `main`, in no particular order.
std::span<const ScoreEventHooks> All();
bool Enter(const ScoreEventHooks& hooks);

}  // namespace ScoreEvents

/// An event in which the player collects points among a group. Points go into an unsent score first, which outlasts
/// the run, so those whose sending failed go out with the next. They belong to the group that was current when they
/// were set: a join that answers that group keeps them, and one that answers another drops them.
///
///     Tournaments::SetAccumulatedScore(Tournaments::AccumulatedScore() + points);
///     Tournaments::AddScore();
///
/// `Self` is the client, which derives from it and gives `kDeclaration`. The members are defined in
/// score_event_definitions.h: a client's .cpp includes it and instantiates `EventService` and `ScoreEvent` with the
/// client's types.
template <class Self, class Config, class RulesRecord, class Data>
class ScoreEvent : public EventService<Config, RulesRecord, Data> {
    using Base = EventService<Config, RulesRecord, Data>;

public:
    static const auto& rewards() { return Base::rules.rewards; }

    static int AccumulatedScore();
    /// Also marks the unsent score as the current group's, when the player is in one.
    static void SetAccumulatedScore(int score);

    /// Sends the unsent score, after any send that is under way.
    static Task<bool> AddScore();
    /// Keeps the unsent score when the answer is the group that it was won in, and drops it for any other answer.
    static Task<bool> Join();
    /// Joins the next group at once while the window is open; how that goes does not change the answer.
    static Task<bool> Claim() { return ClaimAndRejoin(Self::state); }

    static TimeSpan windowTimeLeft();
    static bool isEventActive() { return windowTimeLeft() > TimeSpan::Zero(); }
    static ScoreEventState state() { return StateIn(Self::isEventActive); }

    /// Points won since home last showed them, which fly into the event's button on the next visit. The win adds
    /// those of `pointsForWin`.
    static inline int pointsToShow = 0;

protected:
    static bool isIn() { return Base::current_ && Base::current_->Me(); }
    static bool isOver() { return isIn() && Base::current_->isOver(); }
    static ScoreEventState StateIn(bool (*isWindowOpen)());

    /// Joins the next group at once if `state` then allows it; how that goes does not change the answer.
    static Task<bool> ClaimAndRejoin(std::function<ScoreEventState()> state);
    static void DropUnsentScore();

private:
    static Task<bool> Send();
    /// The `_id` of the group that the unsent score was won in; empty when unknown.
    static std::string UnsentRoom();
    static void ScoreWin(int multiplier);
    static const ServiceAddress& Address() { return Base::config(); }

    static inline Task<bool> sending_;
    /// How much of the unsent score is on its way.
    static inline int sent_ = 0;
    static inline const bool entered_ =
        ScoreEvents::Enter({Self::kDeclaration.rulesKey, &Base::ProvideRules, &Base::Reset, &ScoreEvent::ScoreWin,
                            &ScoreEvent::Address, Self::kDeclaration.windowTimeLeft});
};

struct ScoreRow : EventPlayer {
    /// The points that the server holds.
    int score = 0;

    void Fields(JsonFields& f);
};

/// `score`, and for the own row the unsent points too.
int WithUnsent(const EventRow& row, int score, int unsent);

/// The row of an event whose own row needs nothing else.
template <class Service>
struct ScoreUser : ScoreRow {
    /// For the own row, with the unsent score.
    int Score() const { return WithUnsent(*this, score, Service::AccumulatedScore()); }
};

struct TournamentUser : ScoreRow {
    /// For the own row, with the unsent score.
    int Score() const;
};

struct TournamentData : EventGroup<TournamentUser> {
    static constexpr const char* kUnsentScoreKey = "AccumulatedScore";
    static constexpr bool kNeedsOwnRow = true;
};

/// Coins by rank.
using TournamentRules = PrizeRules<int>;

/// Golden tiles, collected from Monday to Thursday. The golden-tile level adds them itself.
class Tournaments : public ScoreEvent<Tournaments, TournamentsConfig, TournamentRules, TournamentData> {
public:
    static constexpr ScoreEventDeclaration kDeclaration{.rulesKey = RemoteConfigManager::tournament_rules,
                                                        .windowTimeLeft = EventWindows::GoldenTileTimeLeft};

    static inline Event<>& OnCurTournamentChanged = changed_;

    static std::shared_ptr<TournamentData> curTournament() { return current_; }
    /// Replaces the record without counting as a fetch.
    static void SetCurTournament(std::shared_ptr<TournamentData> record);
    static void SetTournament(std::shared_ptr<TournamentData> record) { Store(std::move(record)); }

    static bool isTournamentExists() { return isIn(); }
    static bool isTournamentOver() { return isOver(); }
    static bool isGoldenTileEventActive() { return isEventActive(); }

    static Task<bool> GetTournament() { return FetchUnlessCached(); }
    static Task<bool> JoinTournament() { return Join(); }
};

struct BadgeRunUser : ScoreRow {
    int Score() const;
};

struct BadgeRunData : EventGroup<BadgeRunUser> {
    static constexpr const char* kUnsentScoreKey = "BadgeRun_AccumulatedScore";
};

using BadgeRunRules = PrizeRules<std::vector<Reward>>;

/// A badge for every won level, times its reward multiplier, from Friday to Sunday.
class BadgeRun : public ScoreEvent<BadgeRun, BadgeRunConfig, BadgeRunRules, BadgeRunData> {
public:
    static constexpr ScoreEventDeclaration kDeclaration{.rulesKey = RemoteConfigManager::badge_run_rules,
                                                        .windowTimeLeft = EventWindows::PearlTileTimeLeft,
                                                        .pointsForWin = [](int multiplier) { return multiplier; }};

    static inline Event<>& OnDataChanged = changed_;

    static std::shared_ptr<BadgeRunData> curBadgeRun() { return current_; }
    static void SetData(std::shared_ptr<BadgeRunData> record) { Store(std::move(record)); }

    static bool isBadgeRunExists() { return isIn(); }
    static bool isBadgeRunOver() { return isOver(); }
    static bool isPearlTileEventActive() { return isEventActive(); }

    static Task<bool> Get() { return FetchUnlessCached(); }
};

struct WeeklyContestUser : EventRow {
    PremiumData premiumData;
    int score = 0;
    DateTime set_date;
    std::string teamID;
    std::string teamName;
    std::optional<int> teamEmblem;

    int Score() const;
    void Fields(JsonFields& f);
};

struct WeeklyContestData : EventGroup<WeeklyContestUser> {
    static constexpr const char* kUnsentScoreKey = "WeeklyContests_AccumulatedScore";
    static constexpr bool kNeedsOwnRow = true;
};

using WeeklyContestRules = PrizeRules<std::vector<Reward>>;

/// A point for every won level, all week, which the win sends itself since it also joins. It has no fetch: `Join`
/// answers the contest that the player is in.
class WeeklyContests : public ScoreEvent<WeeklyContests, WeeklyContestConfig, WeeklyContestRules, WeeklyContestData> {
public:
    static constexpr ScoreEventDeclaration kDeclaration{.rulesKey = RemoteConfigManager::weekly_contest_rules};

    static inline Event<>& OnCurWeeklyContestChanged = changed_;

    /// Unlike the other events, it is `Disabled` rather than `NoInternet` while it is not unlocked.
    static State state();
    static std::shared_ptr<WeeklyContestData> curWeeklyContest() { return current_; }
    static void SetWeeklyContestData(std::shared_ptr<WeeklyContestData> record) { Store(std::move(record)); }

    static bool isWeeklyContestExist() { return isIn(); }
    static bool isWeeklyContestOver() { return isOver(); }

    /// The answer may hold the next contest.
    static Task<bool> Claim();
};

}  // namespace kio::inline Pellucor::inline Cloud
