/*
 * Moves a clock through the current clip each frame, writes the pose for that time and then raises
 * the cues that have come due. A listener may start another state or disable the animator
 * meanwhile, so `Play` counts its calls in `plays_` and `RaiseDueCues` stops when that count
 * changes.
 */
#include "engine/animation/animator.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/object/object.h"
#include "engine/runtime/time.h"

namespace kio {
namespace {

// Absorbs the rounding of summed frame times.
constexpr float kInstant = 1e-4f;

}  // namespace

Clip& Animator::Add(Clip clip) {
    Clip& added = *clips_.emplace_back(std::make_unique<Clip>(std::move(clip)));
    if (!current_) current_ = &added;
    return added;
}

Clip& Animator::clip(std::string_view state) {
    for (const auto& candidate : clips_) {
        if (candidate->name() == state) return *candidate;
    }
    Fail("The animator has no state \"" + std::string(state) + "\"");
}

Clip& Animator::currentClip() {
    Check(current_ != nullptr, "The animator has no clip");
    return *current_;
}

void Animator::Play(std::string_view state, float phase) {
    current_ = &clip(state);
    time_ = Clamp01(phase) * current_->length();
    const auto& cues = current_->cues_;
    // The cues are sorted, so this count is the index of the next one. Halfway into a 2 s clip
    // with cues at 0.4, 1 and 1.5 it is 1: the cue at exactly 1 is still raised.
    nextCue_ = std::count_if(cues.begin(), cues.end(), [&](const Clip::Cue& cue) { return cue.time < time_; });
    finished_ = false;
    ++plays_;
    ShowPose();
}

void Animator::ShowPose() {
    if (current_ && !finished_ && activeAndEnabled()) current_->Sample(object(), time_);
}

void Animator::Update() {
    if (!current_ || finished_) return;
    const float length = current_->length();
    const float reached = time_ + Time::delta() * std::max(speed, 0.f);
    const bool atEnd = reached + kInstant >= length;
    time_ = atEnd ? length : reached;
    // Comes before `finished_` is set, since `ShowPose` writes nothing for a finished clip.
    ShowPose();
    // Set ahead of the events: a listener may disable the animator at its last one, or play another state.
    finished_ = atEnd && !current_->looping_ && current_->next_.empty();
    if (!RaiseDueCues() || !atEnd || finished_) return;

    // The time left over carries on into what follows.
    Play(current_->looping_ ? current_->name() : current_->next_);
    // From 0.48 s into a 0.5 s loop, a frame of 0.05 s goes on at 0.03 s.
    if (const float room = current_->length(); room > 0) time_ = std::fmod(std::max(reached - length, 0.f), room);
    ShowPose();
    RaiseDueCues();
}

bool Animator::RaiseDueCues() {
    const unsigned play = plays_;
    while (nextCue_ < current_->cues_.size() && current_->cues_[nextCue_].time <= time_ + kInstant) {
        // Copied and counted first, as the listener may change `current_` and `nextCue_`.
        const Clip::Cue cue = current_->cues_[nextCue_++];
        cue.action ? Guarded(cue.action) : onEvent(cue.event);
        if (play != plays_ || !activeAndEnabled()) return false;
    }
    return true;
}

}  // namespace kio
