/*
 * The calls of a tween handle. Copies share one `TweenState`, so a setter changes the tween for
 * all of them and returns another handle for chaining. Setters check `active` first, which also
 * covers an empty handle.
 */
#include "engine/tween/tween.h"

#include "engine/tween/tween_state.h"

namespace kio {

Tween Tween::SetEase(Ease ease, float overshoot, float period) const {
    if (!active()) return *this;
    state_->ease = ease;
    state_->overshoot = overshoot;
    state_->period = period;
    // Drops an earlier curve, so that the last call of either `SetEase` wins.
    state_->curve = {};
    return *this;
}

Tween Tween::SetEase(const Curve& curve) const {
    // The linear ease must come first, since that call clears the curve. It also remains as the
    // ease when `curve` has no keys.
    if (SetEase(Ease::Linear).active()) state_->curve = curve;
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    // Negative delays become 0, and so does NaN, because the comparison is false for it.
    if (active()) state_->delay = seconds > 0 ? seconds : 0;
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
    if (!active()) return *this;
    // Zero passes would leave nothing to play and count as one. Negative counts are kept, as they
    // stand for endless.
    state_->loops = count == 0 ? 1 : count;
    state_->loopType = type;
    return *this;
}

Tween Tween::From() const {
    // Only a flag: the start and end are swapped when the tween begins, so setting it later has no
    // effect on the values.
    if (active()) state_->from = true;
    return *this;
}

Tween Tween::SetRelative() const {
    if (active()) state_->relative = true;
    return *this;
}

Tween Tween::SetSpeedBased() const {
    if (active()) state_->speedBased = true;
    return *this;
}

Tween Tween::SetTag(Handle tag) const {
    if (active()) state_->tag = tag;
    return *this;
}

Tween Tween::On(Moment moment, Action action) const {
    // One slot for each moment, which is why a second callback replaces the first.
    if (active()) state_->callbacks[static_cast<int>(moment)] = std::move(action);
    return *this;
}

bool Tween::active() const { return state_ && state_->active(); }

bool Tween::playing() const { return active() && !state_->paused; }

float Tween::duration() const { return state_ ? static_cast<float>(state_->duration) : 0; }

float Tween::elapsed() const { return state_ ? static_cast<float>(state_->position()) : 0; }

Tween Tween::Pause() const {
    if (active()) state_->paused = true;
    return *this;
}

Tween Tween::Resume() const {
    if (active()) state_->paused = false;
    return *this;
}

// These three work on a copy: a callback or waiter may overwrite the handle they were called on.

Tween Tween::Seek(float seconds) const {
    Tween self = *this;
    if (self.state_) self.state_->MoveTo(seconds, false);
    return self;
}

void Tween::Kill() const {
    // The local copy keeps the state alive until the call returns, even if this handle is cleared
    // meanwhile.
    if (const auto state = state_) state->Kill();
}

void Tween::Complete() const {
    if (const auto state = state_) state->Complete();
}

Task<> Tween::task() const { return state_ ? state_->task() : Task<>(); }

}  // namespace kio
