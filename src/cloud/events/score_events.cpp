#include "cloud/events/score_events.h"

#include <algorithm>

#include "engine/math/saturate.h"
#include "platform/json/json_fields.h"
#include "platform/storage/prefs.h"

namespace kio::inline Pellucor::inline Cloud {
namespace {

template <class Data>
std::string UnsentRoomKey() {
    return std::string(Data::kUnsentScoreKey) + "_Room";
}

template <class Service>
int WithUnsent(const EventRow& row, int score) {
    return row.isMe() ? SaturatingAdd(score, Service::AccumulatedScore()) : score;
}

}  // namespace

template <class C, class R, class D>
int ScoreEvent<C, R, D>::AccumulatedScore() {
    return Prefs::GetInt(D::kUnsentScoreKey);
}

template <class C, class R, class D>
void ScoreEvent<C, R, D>::SetAccumulatedScore(int score) {
    Prefs::SetInt(D::kUnsentScoreKey, score);
    if (isIn()) Prefs::SetString(UnsentRoomKey<D>(), Base::current_->_id);
}

template <class C, class R, class D>
std::string ScoreEvent<C, R, D>::UnsentRoom() {
    return Prefs::GetString(UnsentRoomKey<D>());
}

template <class C, class R, class D>
void ScoreEvent<C, R, D>::DropUnsentScore() {
    SetAccumulatedScore(0);
    sent_ = 0;
    Prefs::SaveInBackground();  // Or the next run would send them into the next event.
}

template <class C, class R, class D>
Task<bool> ScoreEvent<C, R, D>::AddScore() {
    while (sending_.pending()) {
        const Task<bool> earlier = sending_;
        if (co_await earlier && AccumulatedScore() == 0) co_return true;
    }
    const Task<bool> own = sending_ = Send();
    co_return co_await own;
}

template <class C, class R, class D>
Task<bool> ScoreEvent<C, R, D>::Send() {
    sent_ = AccumulatedScore();
    const auto record =
        Base::Read(co_await Base::config().Post(Base::PathForMe("add_score"), Json::Object({{"score", sent_}})));
    if (!record) co_return false;
    SetAccumulatedScore(std::max(0, AccumulatedScore() - sent_));
    Prefs::SaveInBackground();  // Or the next run might send these points again.
    co_return Base::Take(*record);
}

template <class C, class R, class D>
Task<bool> ScoreEvent<C, R, D>::Join() {
    const auto record = Base::Read(co_await Base::config().Get(Base::PathForMe("join")));
    if (!record) co_return false;
    // The same group answers the join that is the weekly contest's fetch, and a failed send's points still count there.
    const bool sameGroup = *record && !(*record)->_id.empty() && (*record)->_id == UnsentRoom();
    if (!sameGroup) DropUnsentScore();
    co_return Base::Take(*record);
}

template <class C, class R, class D>
ScoreEventState ScoreEvent<C, R, D>::StateIn(bool (*isWindowOpen)()) {
    if (const auto gated = Base::Gate()) return *gated;
    if (!isIn()) return Base::StateOutside(isWindowOpen());
    return isOver() ? ScoreEventState::CanClaim : ScoreEventState::CanSetScore;
}

template <class C, class R, class D>
Task<bool> ScoreEvent<C, R, D>::ClaimAndRejoin(std::function<ScoreEventState()> state) {
    if (!(co_await Base::config().Get(Base::PathForMe("claim"))).ok()) co_return false;
    DropUnsentScore();
    Base::Store(nullptr);
    if (state() == ScoreEventState::CanJoin) co_await Join();
    co_return true;
}

template class ScoreEvent<TournamentsConfig, TournamentRules, TournamentData>;
template class ScoreEvent<BadgeRunConfig, BadgeRunRules, BadgeRunData>;
template class ScoreEvent<WeeklyContestConfig, WeeklyContestRules, WeeklyContestData>;

void ScoreRow::Fields(JsonFields& f) {
    EventPlayer::Fields(f);
    f("score", score);
}

int TournamentUser::Score() const { return WithUnsent<Tournaments>(*this, score); }

void Tournaments::SetCurTournament(std::shared_ptr<TournamentData> record) {
    current_ = std::move(record);
    changed_();
}

int BadgeRunUser::Score() const { return WithUnsent<BadgeRun>(*this, score); }

int WeeklyContestUser::Score() const { return WithUnsent<WeeklyContests>(*this, score); }

void WeeklyContestUser::Fields(JsonFields& f) {
    EventRow::Fields(f);
    f("premiumData", premiumData);
    f("score", score);
    f("set_date", set_date);
    f("teamID", teamID);
    f("teamName", teamName);
    f("teamEmblem", teamEmblem);
}

WeeklyContests::State WeeklyContests::state() {
    return isUnlocked() ? StateIn([] { return true; }) : State::Disabled;
}

Task<bool> WeeklyContests::Claim() {
    const auto next = Read(co_await config().Get(PathForMe("claim")));
    if (!next) co_return false;
    DropUnsentScore();
    // The claim is taken on any 200, so the reward is due even when the next contest lacks the player.
    Take(*next);
    co_return true;
}

}  // namespace kio::inline Pellucor::inline Cloud
