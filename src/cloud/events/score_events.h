#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cloud/events/event_service.h"
#include "cloud/events/event_windows.h"
#include "cloud/teams/team_members.h"
#include "data/rewards/reward.h"

namespace kio::inline Pellucor::inline Cloud {

/// An event in which the player collects points among a group. Points go into an unsent score first, which outlasts
/// the run, so those whose sending failed go out with the next. They belong to the group that was current when they
/// were set, and go only when the player is answered another group.
///
///     Tournaments::SetAccumulatedScore(Tournaments::AccumulatedScore() + points);
///     Tournaments::AddScore();
template <class Config, class RulesRecord, class Data>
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

    static inline Task<bool> sending_;
    /// How much of the unsent score is on its way.
    static inline int sent_ = 0;
};

struct ScoreRow : EventPlayer {
    /// The points that the server holds.
    int score = 0;

    void Fields(JsonFields& f);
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

/// Golden tiles, collected from Monday to Thursday.
class Tournaments : public ScoreEvent<TournamentsConfig, TournamentRules, TournamentData> {
public:
    static inline Event<>& OnCurTournamentChanged = changed_;

    static State state() { return StateIn(isEventActive); }
    static std::shared_ptr<TournamentData> curTournament() { return current_; }
    /// Replaces the record without counting as a fetch.
    static void SetCurTournament(std::shared_ptr<TournamentData> record);
    static void SetTournament(std::shared_ptr<TournamentData> record) { Store(std::move(record)); }

    static bool isTournamentExists() { return isIn(); }
    static bool isTournamentOver() { return isOver(); }
    static bool isGoldenTileEventActive() { return EventWindows::IsGoldenTileOpen(); }
    static bool isEventActive() { return isGoldenTileEventActive(); }

    static Task<bool> GetTournament() { return FetchUnlessCached(); }
    static Task<bool> JoinTournament() { return Join(); }
    static Task<bool> Claim() { return ClaimAndRejoin(state); }
};

struct BadgeRunUser : ScoreRow {
    int Score() const;
};

struct BadgeRunData : EventGroup<BadgeRunUser> {
    static constexpr const char* kUnsentScoreKey = "BadgeRun_AccumulatedScore";
};

using BadgeRunRules = PrizeRules<std::vector<Reward>>;

/// A badge for every won level, from Friday to Sunday.
class BadgeRun : public ScoreEvent<BadgeRunConfig, BadgeRunRules, BadgeRunData> {
public:
    static inline Event<>& OnDataChanged = changed_;

    static State state() { return StateIn(isEventActive); }
    static std::shared_ptr<BadgeRunData> curBadgeRun() { return current_; }
    static void SetData(std::shared_ptr<BadgeRunData> record) { Store(std::move(record)); }

    static bool isBadgeRunExists() { return isIn(); }
    static bool isBadgeRunOver() { return isOver(); }
    static bool isPearlTileEventActive() { return EventWindows::IsPearlTileOpen(); }
    static bool isEventActive() { return isPearlTileEventActive(); }

    static Task<bool> Get() { return FetchUnlessCached(); }
    static Task<bool> Claim() { return ClaimAndRejoin(state); }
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

/// A point for every won level, all week. It has no fetch: `Join` answers the contest that the player is in.
class WeeklyContests : public ScoreEvent<WeeklyContestConfig, WeeklyContestRules, WeeklyContestData> {
public:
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
