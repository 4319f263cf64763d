// The machinery under Tween. Game code includes tweens.h instead.
#pragma once

#include <array>

#include "engine/animation/curve.h"
#include "engine/task/promise.h"
#include "engine/tween/tween.h"

namespace kio::detail {

/// The clock of one tween: its delay, passes, callbacks and end. What it shows is up to a subclass.
class TweenState {
public:
    TweenState(Owner owner, float seconds);
    virtual ~TweenState() = default;

    /// Hands it to the tween step.
    static Tween Start(std::shared_ptr<TweenState> state);

    bool active() const { return status_ == Status::Running && target; }
    bool begun() const { return begun_; }
    double position() const { return position_; }
    /// Over all passes; infinite for an endless tween.
    double length() const;

    void Advance(double seconds);
    /// Shows that elapsed time. With `notify` it calls the callbacks on the way, and may end.
    void MoveTo(double time, bool notify);
    void Complete();
    /// Ends it without its callbacks. The waiters resume if the target lives.
    void Kill();
    /// Ends it and abandons the waiters.
    void Drop();
    /// Lets go of what an ended tween captured. Never called from inside one of its own callbacks.
    virtual void Release();
    /// Before it is played from the start once more.
    virtual void Rewind() {}
    Task<> task();

    Owner target;
    Handle tag;
    double duration;
    double delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    float overshoot = kDefaultOvershoot;
    float period = 0;
    bool from = false;
    bool relative = false;
    bool speedBased = false;
    bool paused = false;
    /// A sequence drives it, and may play it more than once.
    bool nested = false;
    Curve curve;
    std::array<Action, 4> callbacks;

protected:
    /// Reads the start value, and answers the distance to go.
    virtual float Begin() { return 0; }
    virtual void Show(float /*progress*/, bool /*notify*/) {}
    virtual void OnEnd() {}

private:
    enum class Status { Running, Ended, Dropped };

    void EnsureBegun();
    void Play(double time, bool notify);
    void ShowPass(double fraction, bool notify);
    void Notify(Tween::Moment moment);
    void Finish();
    void ResumeWaiters();

    Status status_ = Status::Running;
    bool begun_ = false;
    bool played_ = false;
    bool completing_ = false;
    int pass_ = 0;
    double waited_ = 0;
    double position_ = 0;
    Promise<> ended_;
};

/// Resolves `ended` at the next tween step, if `target` is still there.
void ResolveIfSurvives(Owner target, Promise<> ended);

}  // namespace kio::detail
