/*
 * Turns elapsed seconds into eased progress and callbacks for one tween. Advance first uses up the
 * delay, then MoveTo reads the start value once and lets Play cross whole passes before showing
 * the fraction reached in the current one. An end goes through Finish, Kill or Drop, which settle
 * the promise behind task(). Finish leaves a nested tween running, so that its sequence can play
 * it again.
 */
#include "engine/tween/tween_state.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/base/log.h"
#include "engine/object/lifecycle.h"

namespace kio::detail {
namespace {

// Absorbs rounding, so that half a second is thirty frames and not thirty-one.
constexpr double kInstant = 1e-5;

}  // namespace

TweenState::TweenState(Owner owner, float seconds) : target(owner), duration(seconds > 0 ? seconds : 0) {}

double TweenState::length() const { return loops < 0 ? std::numeric_limits<double>::infinity() : duration * loops; }

void TweenState::Advance(double seconds) {
    if (!begun_) {
        waited_ += seconds;
        if (waited_ + kInstant < delay) return;
        // Time beyond the delay counts toward the tween: with a delay of 0.5 and waited_ going
        // from 0.4 to 0.6, it begins at 0.1.
        seconds = std::max(waited_ - delay, 0.0);
    }
    MoveTo(position_ + seconds, true);
}

void TweenState::MoveTo(double time, bool notify) {
    if (!active()) return;
    try {
        EnsureBegun();
        // length() must be read after EnsureBegun, which may have replaced the duration.
        Play(std::clamp(time, 0.0, length()), notify);
    } catch (...) {
        Log::Exception(std::current_exception());
        Kill();
    }
}

void TweenState::EnsureBegun() {
    if (std::exchange(begun_, true)) return;
    const float distance = Begin();
    // Until here duration held a speed: a distance of 300 at 100 a second becomes 3 seconds.
    if (speedBased) duration = duration > 0 ? distance / duration : 0;
}

// Any callback or setter may end this tween or destroy its target, hence the checks after each.
void TweenState::Play(double time, bool notify) {
    if (notify && !std::exchange(played_, true)) Notify(Tween::Moment::Play);

    const bool instant = duration < kInstant;
    const bool done = loops >= 0 && time + kInstant >= length();
    // With duration 2 and 3 loops, time 5 falls in pass 2 at fraction 0.5. Time 6 would divide to
    // pass 3, so a finished tween is held in its last pass and shown at fraction 1.
    const int pass = done ? loops - 1 : instant ? 0 : static_cast<int>(time / duration);
    position_ = time;

    while (pass_ != pass && active()) {
        const bool onward = pass_ < pass;
        // The pass being left is shown at its edge first, so a long step that jumps several passes
        // still reports each Loop.
        ShowPass(onward ? 1 : 0, notify && onward);
        pass_ += onward ? 1 : -1;
        if (notify && onward) Notify(Tween::Moment::Loop);
        if (onward && loopType == LoopType::Restart && active()) Rewind();
    }
    if (active()) ShowPass(done || instant ? 1 : time / duration - pass, notify);
    if (!notify) return;
    Notify(Tween::Moment::Update);
    if (!done) return;
    Notify(Tween::Moment::Loop);
    if (active()) Finish();
}

void TweenState::ShowPass(double fraction, bool notify) {
    // Odd yoyo passes run back: a quarter into pass 1 shows 0.75.
    const bool backward = loopType == LoopType::Yoyo && pass_ % 2 == 1;
    const auto t = static_cast<float>(backward ? 1 - fraction : fraction);
    Show(curve.empty() ? Eased(ease, t, overshoot, period) : curve.Evaluate(t), notify && !backward);
}

void TweenState::Notify(Tween::Moment moment) {
    const Action& callback = callbacks[static_cast<int>(moment)];
    // A copy runs, since a callback may replace itself.
    if (callback && active()) Guarded(Action(callback));
}

void TweenState::Finish() {
    if (!nested) status_ = Status::Ended;
    // Called directly, since Notify would refuse once the status is Ended.
    if (const Action callback = callbacks[static_cast<int>(Tween::Moment::Complete)]) Guarded(callback);
    if (!nested) OnEnd();
    ResumeWaiters();
}

void TweenState::Complete() {
    // The huge time is clamped to length(). A second call from inside a callback, or an endless
    // tween, goes straight to Kill.
    if (!std::exchange(completing_, true) && loops >= 0) MoveTo(std::numeric_limits<double>::max(), true);
    Kill();
}

void TweenState::Kill() {
    if (status_ != Status::Running) return;
    if (!target) return Drop();
    status_ = Status::Ended;
    OnEnd();
    ResumeWaiters();
}

void TweenState::Drop() {
    if (status_ != Status::Running) return;
    status_ = Status::Dropped;
    OnEnd();
    ended_ = {};
}

void TweenState::ResumeWaiters() {
    const Promise<> ended = std::exchange(ended_, {});
    if (!ended.pending()) return;
    // Inside an OnDestroy the target still reads as alive, although it may be on its way out.
    if (Lifecycle::Get().destroying()) return ResolveIfSurvives(target, ended);
    ended.Resolve();
}

void TweenState::Release() { callbacks = {}; }

Task<> TweenState::task() {
    // A nested tween is not marked Ended by Finish, so its position tells whether it has played
    // through.
    const bool playedThrough = nested && played_ && position_ + kInstant >= length();
    if (status_ == Status::Ended || playedThrough) return {};
    // A promise that is dropped at once abandons its waiters.
    if (!active()) return Promise<>(kForever).task();
    if (!ended_.pending()) ended_ = Promise<>(target);
    return ended_.task();
}

}  // namespace kio::detail
