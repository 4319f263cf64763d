// Bridges from an `Animator` to code.
#pragma once

#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/base/event.h"
#include "engine/object/component.h"
#include "engine/task/promise.h"

namespace kio {

class Animator;

/// Lets a flow await an animation. Add it after the animator, and end each clip with `.Emit(time, kEndEvent)`.
class AwaitAnimation : public Component {
public:
    static constexpr const char* kEndEvent = "AnimEnd";

    /// The one on the same object, unless a builder sets another.
    Ref<Animator> animator;

    /// Completes at the end event, or when another play takes over.
    Task<> PlayAnimAsync(std::string_view animName);
    void OnAnimEnd();

    void OnAdded() override;
    void OnCreate() override;

private:
    Promise<> promise_;
};

/// Passes on the named events of the animator on its object.
class AnimatorEventEmitter : public Component {
public:
    Event<std::string> OnEventOccured;

    void EmitEvent(const std::string& eventName) { OnEventOccured(eventName); }
    void OnCreate() override;
};

/// Starts a state at a random point, so that copies of one animation don't run in step.
class AnimatorRandomStarter : public Component {
public:
    AnimatorRandomStarter(Ref<Animator> animator, std::string state) : anim(animator), animName(std::move(state)) {}

    Ref<Animator> anim;
    std::string animName;

    void Start() override;
};

/// Plays the sound that an event of its object's animator names: `.Emit(0.2f, "Play:ui/pop")`.
class AnimatorAudioClipPlayer : public Component {
public:
    void PlayAudioClip(const AudioClip& clip);
    void OnCreate() override;
};

/// For the end of a clip: `.Call(time, object.Add<SelfDestroyer>(), &SelfDestroyer::DestroySelf)`.
class SelfDestroyer : public Component {
public:
    void DestroySelf() { DestroyObject(); }
};

}  // namespace kio
