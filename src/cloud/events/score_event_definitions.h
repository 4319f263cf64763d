// The members of `ScoreEvent` and of the `EventService` below it, for the .cpp of a score event's client, which
// instantiates both with its own types:
//
//     template class EventService<StarCupConfig, StarCupRules, StarCupData>;
//     template class ScoreEvent<StarCups, StarCupConfig, StarCupRules, StarCupData>;
#pragma once

#include <algorithm>
#include <string>

#include "cloud/events/event_service_definitions.h"
#include "cloud/events/score_events.h"
#include "platform/json/json_fields.h"
#include "platform/storage/prefs.h"

namespace kio::inline Pellucor::inline Cloud {

template <class Data>
std::string UnsentRoomKey() {
    return std::string(Data::kUnsentScoreKey) + "_Room";
}

template <class Self, class C, class R, class D>
int ScoreEvent<Self, C, R, D>::AccumulatedScore() {
    return Prefs::GetInt(D::kUnsentScoreKey);
}

template <class Self, class C, class R, class D>
void ScoreEvent<Self, C, R, D>::SetAccumulatedScore(int score) {
    Prefs::SetInt(D::kUnsentScoreKey, score);
    if (isIn()) Prefs::SetString(UnsentRoomKey<D>(), Base::current_->_id);
}

template <class Self, class C, class R, class D>
std::string ScoreEvent<Self, C, R, D>::UnsentRoom() {
    return Prefs::GetString(UnsentRoomKey<D>());
}

template <class Self, class C, class R, class D>
void ScoreEvent<Self, C, R, D>::DropUnsentScore() {
    SetAccumulatedScore(0);
    sent_ = 0;
    Prefs::SaveInBackground();  // Or the next run would send them into the next event.
}

template <class Self, class C, class R, class D>
Task<bool> ScoreEvent<Self, C, R, D>::AddScore() {
    while (sending_.pending()) {
        const Task<bool> earlier = sending_;
        if (co_await earlier && AccumulatedScore() == 0) co_return true;
    }
    const Task<bool> own = sending_ = Send();
    co_return co_await own;
}

template <class Self, class C, class R, class D>
Task<bool> ScoreEvent<Self, C, R, D>::Send() {
    sent_ = AccumulatedScore();
    const auto record =
        Base::Read(co_await Base::config().Post(Base::PathForMe("add_score"), Json::Object({{"score", sent_}})));
    if (!record) co_return false;
    SetAccumulatedScore(std::max(0, AccumulatedScore() - sent_));
    Prefs::SaveInBackground();  // Or the next run might send these points again.
    co_return Base::Take(*record);
}

template <class Self, class C, class R, class D>
Task<bool> ScoreEvent<Self, C, R, D>::Join() {
    const auto record = Base::Read(co_await Base::config().Get(Base::PathForMe("join")));
    if (!record) co_return false;
    // The same group answers the join that is the weekly contest's fetch, and a failed send's points still count there.
    const bool sameGroup = *record && !(*record)->_id.empty() && (*record)->_id == UnsentRoom();
    if (!sameGroup) DropUnsentScore();
    co_return Base::Take(*record);
}

template <class Self, class C, class R, class D>
TimeSpan ScoreEvent<Self, C, R, D>::windowTimeLeft() {
    const auto timeLeft = Self::kDeclaration.windowTimeLeft;
    return timeLeft ? timeLeft() : TimeSpan::Zero();
}

template <class Self, class C, class R, class D>
ScoreEventState ScoreEvent<Self, C, R, D>::StateIn(bool (*isWindowOpen)()) {
    if (const auto gated = Base::Gate()) return *gated;
    if (!isIn()) return Base::StateOutside(isWindowOpen());
    return isOver() ? ScoreEventState::CanClaim : ScoreEventState::CanSetScore;
}

template <class Self, class C, class R, class D>
Task<bool> ScoreEvent<Self, C, R, D>::ClaimAndRejoin(std::function<ScoreEventState()> state) {
    if (!(co_await Base::config().Get(Base::PathForMe("claim"))).ok()) co_return false;
    DropUnsentScore();
    Base::Store(nullptr);
    if (state() == ScoreEventState::CanJoin) co_await Join();
    co_return true;
}

template <class Self, class C, class R, class D>
void ScoreEvent<Self, C, R, D>::ScoreWin(int multiplier) {
    const auto pointsForWin = Self::kDeclaration.pointsForWin;
    if (!pointsForWin || Self::state() != ScoreEventState::CanSetScore) return;
    const int points = pointsForWin(multiplier);
    SetAccumulatedScore(AccumulatedScore() + points);
    pointsToShow += points;
    AddScore();
}

}  // namespace kio::inline Pellucor::inline Cloud
