/*
 * Plays several tweens on one timeline. The `Sequence` methods only work out a start time and hand
 * the tween to the shared `Timeline`, which keeps its entries sorted by start. As the timeline
 * moves, `Show` turns its time into a local time for each child, undoing children before it
 * advances others.
 */
#include <algorithm>
#include <utility>

#include "engine/base/log.h"
#include "engine/tween/tween_state.h"
#include "engine/tween/tweens.h"

namespace kio {
namespace {

using detail::TweenState;

class Timeline final : public TweenState {
public:
    // Has no length of its own: `Add` stretches it. Linear, so that children keep their own pace.
    explicit Timeline(Owner owner) : TweenState(owner, 0) { ease = Ease::Linear; }

    double lastAppended = 0;

    void Add(double time, const std::shared_ptr<TweenState>& tween) {
        Check(!begun() && !tween->begun() && !tween->nested && tween.get() != this,
              "A sequence is put together before it starts, from tweens that have not started");
        Check(!tween->speedBased && tween->loops >= 0, "A speed-based or endless tween can't be part of a sequence");
        tween->nested = true;
        // The child's delay becomes part of its place: added at 2 with a delay of 0.5, it starts
        // at 2.5.
        const double start = time + tween->delay;
        duration = std::max(duration, start + tween->length());
        // Goes behind entries with the same start, so those play in the order they were added.
        const auto later = std::find_if(entries_.begin(), entries_.end(),
                                        [&](const Entry& entry) { return entry.start > start + kRounding; });
        entries_.insert(later, {tween, start});
    }

    void Release() override {
        TweenState::Release();
        for (const Entry& entry : std::exchange(entries_, {})) entry.tween->Release();
    }

private:
    // Progress is a float, so a time may land a hair before a start that it should reach.
    static constexpr double kRounding = 1e-6;
    // Below every real local time, so that a child of zero length still has a step to make, from
    // -1 to 0.
    static constexpr double kNotReached = -1;

    struct Entry {
        std::shared_ptr<TweenState> tween;
        double start;
        double shown = kNotReached;

        double LocalTime(double time) const {
            return time + kRounding < start ? kNotReached : std::clamp(time - start, 0.0, tween->length());
        }
    };

    void Show(float progress, bool notify) override {
        const double time = progress * duration;
        UndoBackTo(time);
        for (Entry& entry : entries_) {
            const double local = entry.LocalTime(time);
            // A child's callback may end the sequence, and the children after it are then left
            // alone.
            if (local <= entry.shown || !active()) continue;
            entry.shown = local;
            entry.tween->MoveTo(local, notify);
        }
    }

    // Last first, so that the earliest tween of a property has the last word.
    void UndoBackTo(double time) {
        // If one tween moves a property from 0 to 1 and a later one from 1 to 2, going back to the
        // start sets 1 and then 0. In the other order it would be left at 1.
        for (auto entry = entries_.rbegin(); entry != entries_.rend(); ++entry) {
            const double local = entry->LocalTime(time);
            if (local >= entry->shown) continue;
            entry->shown = local;
            entry->tween->MoveTo(local, false);
            if (local == kNotReached) entry->tween->Rewind();
        }
    }

    // Starts are not negative, so -1 lies before all of them and nested sequences are reset as
    // well.
    void Rewind() override { UndoBackTo(-1); }

    void OnEnd() override {
        for (const Entry& entry : entries_) target ? entry.tween->Kill() : entry.tween->Drop();
    }

    std::vector<Entry> entries_;
};

}  // namespace

Sequence::Sequence(Owner owner) : Tween(TweenState::Start(std::make_shared<Timeline>(owner))) {}

Sequence Sequence::Append(const Tween& tween) const {
    // After appending 2 seconds and joining 3, the next tween is appended at 3. The mark moves
    // even if `tween` is empty or has ended.
    if (active()) static_cast<Timeline&>(*state_).lastAppended = state_->duration;
    return Join(tween);
}

Sequence Sequence::Join(const Tween& tween) const {
    if (active() && tween.active()) {
        // The cast holds because the constructor gives a sequence a `Timeline`, and `active` has
        // ruled out an empty handle.
        auto& timeline = static_cast<Timeline&>(*state_);
        timeline.Add(timeline.lastAppended, tween.state_);
    }
    return *this;
}

Sequence Sequence::Insert(float time, const Tween& tween) const {
    if (active() && tween.active()) static_cast<Timeline&>(*state_).Add(std::max(time, 0.f), tween.state_);
    return *this;
}

// The interval counts as the last appended tween, so a following `Join` starts together with the
// pause, not after it.
Sequence Sequence::AppendInterval(float seconds) const { return Append(Interval(seconds)); }

Tween Sequence::Interval(float seconds) const { return active() ? Tweens::Delay(state_->target, seconds) : Tween(); }

}  // namespace kio
