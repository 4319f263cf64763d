/*
 * Listens to an animator's named events and turns them into a completed task, an `Event` or a
 * sound; one component instead starts a state at a random point.
 */
#include "core/components/animation_components.h"

#include "core/audio/audio_manager.h"
#include "engine/animation/animator.h"
#include "engine/object/object.h"
#include "platform/random/random.h"

namespace kio {

void AwaitAnimation::OnAdded() { animator = object().Get<Animator>(); }

void AwaitAnimation::OnCreate() {
    // Subscribes here, not in `OnAdded`, so an animator that a builder sets in between is the one
    // listened to.
    animator->onEvent.Add(this, [this](const std::string& event) {
        if (event == kEndEvent) OnAnimEnd();
    });
}

Task<> AwaitAnimation::PlayAnimAsync(std::string_view animName) {
    animator->Play(animName);
    const Promise<> played(this);
    // The earlier waiter resumes inside this call, and may play again.
    std::exchange(promise_, played).Resolve();
    // Returns the local promise's task, as `promise_` may belong to a newer play by now.
    return played.task();
}

// `promise_` is emptied before the waiter resumes, so a play started by that waiter keeps its new
// promise.
void AwaitAnimation::OnAnimEnd() { std::exchange(promise_, {}).Resolve(); }

void AnimatorEventEmitter::OnCreate() {
    if (const auto animator = object().Get<Animator>()) animator->onEvent.Add(this, &AnimatorEventEmitter::EmitEvent);
}

void AnimatorRandomStarter::Start() { anim->Play(animName, Random::Value()); }

void AnimatorAudioClipPlayer::PlayAudioClip(const AudioClip& clip) { AudioManagerExtension::Play(clip); }

void AnimatorAudioClipPlayer::OnCreate() {
    const auto animator = object().Get<Animator>();
    if (!animator) return;
    animator->onEvent.Add(this, [this](std::string_view event) {
        constexpr std::string_view kPrefix = "Play:";
        // `Play:ui/pop` plays the clip `ui/pop`; events without the prefix are ignored.
        if (event.starts_with(kPrefix)) PlayAudioClip(LoadClip(event.substr(kPrefix.size())));
    });
}

}  // namespace kio
