#pragma once

#include <memory>

#include "engine/base/callback.h"
#include "engine/task/task.h"
#include "engine/tween/ease.h"

namespace kio {

class Curve;

namespace detail {
class TweenState;
}

enum class LoopType { Restart, Yoyo };
inline constexpr int kEndless = -1;

/// A handle to a running animation; tweens.h makes them. Dropping it does not stop the tween, and every call on an
/// empty or ended one does nothing.
///
///     co_await Tweens::Scale(icon, 1.2f, 0.3f).SetEase(Ease::OutBack).SetLoops(2, LoopType::Yoyo).SetTag(this);
///
/// A tween first moves at the next tween step, so set it up straight after making it; however short it is, it never
/// completes inside the call that made it. It reads its start value when its delay is over. It runs on while its
/// object is inactive, and ends silently with its target.
///
/// Whoever awaits it resumes when it completes or is killed, and is abandoned when its target is destroyed first.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<detail::TweenState> state) : state_(std::move(state)) {}

    /// `OutQuad` unless set; a sequence is linear.
    Tween SetEase(Ease ease, float overshoot = kDefaultOvershoot, float period = 0) const;
    /// The progress over a time from 0 to 1. A curve without keys is linear.
    Tween SetEase(const Curve& curve) const;
    /// Replaces any earlier delay. It passes once, before the first loop.
    Tween SetDelay(float seconds) const;
    /// `count` passes in all, or `kEndless`. There and back is two.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    /// Runs from the end value to the value found at the start.
    Tween From() const;
    /// The end value is a distance from the start value.
    Tween SetRelative() const;
    /// The duration is a speed, in units a second.
    Tween SetSpeedBased() const;
    /// A second key, beside the target, for `Tweens::Kill`. Any `Tracked` will do; its end does not end the tween.
    Tween SetTag(Handle tag) const;

    // Each takes an owner and one of its methods or a lambda, which is skipped once the owner has ended.
    // A second callback of a kind replaces the first.

    /// When the delay is over.
    template <class O, class F>
    Tween OnPlay(const O& owner, F callee) const {
        return On(Moment::Play, Bind(owner, std::move(callee)));
    }
    /// After each step has been applied.
    template <class O, class F>
    Tween OnUpdate(const O& owner, F callee) const {
        return On(Moment::Update, Bind(owner, std::move(callee)));
    }
    /// At the end of each pass.
    template <class O, class F>
    Tween OnLoop(const O& owner, F callee) const {
        return On(Moment::Loop, Bind(owner, std::move(callee)));
    }
    /// At the end, when it is no longer active, and before its waiters resume.
    template <class O, class F>
    Tween OnComplete(const O& owner, F callee) const {
        return On(Moment::Complete, Bind(owner, std::move(callee)));
    }

    /// Neither completed nor killed, and its target lives. True during the delay.
    bool active() const;
    /// Active and not paused.
    bool playing() const;
    /// Of one pass. A speed-based tween knows it once it has started.
    float duration() const;
    /// The time played over all passes, without the delay.
    float elapsed() const;

    Tween Pause() const;
    Tween Resume() const;
    /// Shows the state at that elapsed time and goes on from there. Skips the delay, and calls no callback.
    Tween Seek(float seconds) const;

    /// Stops it where it is, without its callbacks. Its waiters resume inside this call.
    void Kill() const;
    /// Jumps to the end, with every callback on the way. An endless tween has no end, and is killed.
    void Complete() const;

    Task<> task() const;
    operator Task<>() const { return task(); }
    Task<> operator co_await() const { return task(); }

    friend bool operator==(const Tween&, const Tween&) = default;

private:
    friend class Sequence;
    friend class detail::TweenState;
    enum class Moment { Play, Update, Loop, Complete };

    Tween On(Moment moment, Action action) const;

    std::shared_ptr<detail::TweenState> state_;
};

/// Tweens on one timeline, which is a tween itself and ends with `owner`.
///
///     Sequence(this).Append(rise).Join(fade).AppendCallback(this, &Chest::Burst).Append(fall).SetTag(this);
///
/// Set a tween up before adding it. From then on the sequence drives it, and `Tweens::Kill` finds only the sequence.
/// A speed-based or endless tween has no length to plan with: adding one is a `CheckedError`.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(Owner owner);

    /// After everything so far.
    Sequence Append(const Tween& tween) const;
    /// Together with what was last appended.
    Sequence Join(const Tween& tween) const;
    Sequence Insert(float time, const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;

    template <class O, class F>
    Sequence AppendCallback(const O& owner, F callee) const {
        return Append(Interval(0).OnComplete(owner, std::move(callee)));
    }
    template <class O, class F>
    Sequence InsertCallback(float time, const O& owner, F callee) const {
        return Insert(time, Interval(0).OnComplete(owner, std::move(callee)));
    }

private:
    Tween Interval(float seconds) const;
};

namespace Tweens {

/// Kills the tweens whose target or tag is `key`. The target of a move or scale is the object, not its component.
void Kill(Handle key);
/// Completes them instead.
void Complete(Handle key);
bool IsTweening(Handle key);
int ActiveCount();

}  // namespace Tweens

namespace detail {
void StepTweens(float seconds);
/// Puts the from-tweens made since the step on their first value, so that no frame shows them at their last.
void ShowNewTweens();
void DropAllTweens();
}  // namespace detail

}  // namespace kio
