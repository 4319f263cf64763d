// The list of running tweens.
#include <algorithm>
#include <utility>

#include "engine/base/immortal.h"
#include "engine/base/log.h"
#include "engine/tween/tween_state.h"

namespace kio {
namespace {

using State = std::shared_ptr<detail::TweenState>;

struct Running {
    // In the order they were made. Only the step removes any, so that callbacks are free to add and kill.
    std::vector<State> tweens;
    // Where the tweens begin that ShowNewTweens has yet to look at.
    std::size_t firstNew = 0;
    std::vector<std::pair<Owner, Promise<>>> undecided;
};

bool StandsAlone(const State& tween) { return tween->active() && !tween->nested; }

// Returns owning copies, so that callbacks run by Kill or Complete may add tweens without
// disturbing the caller's loop.
std::vector<State> Matching(Handle key) {
    std::vector<State> found;
    if (!key.assigned()) return found;
    for (const State& tween : Immortal<Running>().tweens) {
        if ((tween->target == key || tween->tag == key) && StandsAlone(tween)) found.push_back(tween);
    }
    return found;
}

// Ends the whole batch before releasing any captures. A tween whose target has gone may still be
// marked Running here, and Drop then abandons its waiters; one that has already ended ignores the
// call.
void Retire(const std::vector<State>& tweens) {
    for (const State& tween : tweens) tween->Drop();
    for (const State& tween : tweens) tween->Release();
}

}  // namespace

void Tweens::Kill(Handle key) {
    for (const State& tween : Matching(key)) tween->Kill();
}

void Tweens::Complete(Handle key) {
    for (const State& tween : Matching(key)) tween->Complete();
}

bool Tweens::IsTweening(Handle key) { return !Matching(key).empty(); }

int Tweens::ActiveCount() {
    const auto& tweens = Immortal<Running>().tweens;
    return static_cast<int>(std::count_if(tweens.begin(), tweens.end(), StandsAlone));
}

namespace detail {

Tween TweenState::Start(std::shared_ptr<TweenState> state) {
    Check(state->target.assigned(), "Made a tween without a target");
    Immortal<Running>().tweens.push_back(state);
    return Tween(std::move(state));
}

void ResolveIfSurvives(Owner target, Promise<> ended) {
    Immortal<Running>().undecided.emplace_back(target, std::move(ended));
}

void StepTweens(float seconds) {
    auto& [tweens, firstNew, undecided] = Immortal<Running>();
    // Tweens added by callbacks during this step lie beyond count and wait for the next one.
    // Indices are used because such additions may reallocate the vector.
    const std::size_t count = tweens.size();
    for (const auto& [target, ended] : std::exchange(undecided, {})) {
        if (target) ended.Resolve();
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (StandsAlone(tweens[i]) && !tweens[i]->paused) tweens[i]->Advance(seconds);
    }

    std::vector<State> ended;
    for (std::size_t i = 0; i < count; ++i) {
        if (StandsAlone(tweens[i])) continue;
        State gone = std::move(tweens[i]);
        // A nested tween leaves this list without being retired, since its sequence still drives
        // it.
        if (!gone->nested) ended.push_back(std::move(gone));
    }
    // If 2 of 5 tweens went, firstNew becomes 3, just where those made during this step now start.
    firstNew = count - std::erase(tweens, nullptr);
    Retire(ended);
}

void ShowNewTweens() {
    auto& running = Immortal<Running>();
    while (running.firstNew < running.tweens.size()) {
        TweenState& tween = *running.tweens[running.firstNew++];
        // A from tween without a delay shows its start value now instead of waiting for its first
        // Advance. No callbacks run, but the setter may add tweens, so the loop reads the size
        // afresh.
        if (tween.from && tween.delay <= 0 && !tween.nested && !tween.begun()) tween.MoveTo(0, false);
    }
}

void DropAllTweens() { Retire(std::exchange(Immortal<Running>(), {}).tweens); }

}  // namespace detail
}  // namespace kio
