#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/base/callback.h"

namespace kio {

class Object;

/// What a curve of a clip drives.
enum class Channel {
    /// The anchored position.
    X,
    Y,
    /// Both axes.
    Scale,
    ScaleX,
    ScaleY,
    /// Degrees counter-clockwise.
    Rotation,
    /// The size delta.
    Width,
    Height,
    /// Of the object's `CanvasGroup`, or else of its drawable.
    Alpha,
    /// On from one half up; best keyed with `Curve::Steps`.
    Active,
};

/// A keyframe animation of an object and those below it: one state of an `Animator`. Times are in seconds.
///
///     animator->Add("Break")
///         .Animate("Left", Channel::Rotation, {{0, 0}, {0.4f, 18}})
///         .Animate("", Channel::Scale, {{0, 1}, {0.1f, 1.2f}, {0.3f, 1}})
///         .Emit(0.4f, "AnimEnd");
class Clip {
public:
    explicit Clip(std::string name) : name_(std::move(name)) {}

    /// `path` leads from the animator's object, which is "" itself. Replaces an earlier curve of that path and channel.
    Clip& Animate(std::string path, Channel channel, Curve curve);
    /// Drives the colour of the drawable at `path`.
    Clip& Tint(std::string path, Gradient colors);
    /// Drives anything else, through a lambda or a method of the owner.
    template <class O, class F>
    Clip& Drive(const O& owner, F setter, Curve curve) {
        tracks_.push_back({.curve = std::move(curve), .setter = Bind(owner, std::move(setter))});
        return *this;
    }

    /// Raises the animator's `onEvent` with that name when playback passes `time`.
    Clip& Emit(float time, std::string event) { return AddCue({time, std::move(event), {}}); }
    template <class O, class F>
    Clip& Call(float time, const O& owner, F callee) {
        return AddCue({time, {}, Bind(owner, std::move(callee))});
    }

    Clip& Loop();
    /// The state to go on to at the end. Without one, the last pose stays and is free to be changed.
    Clip& Then(std::string state);
    /// Holds the last pose up to that length.
    Clip& Lasting(float seconds);

    const std::string& name() const { return name_; }
    /// Up to the last key or event, whatever the animator's speed.
    float length() const;
    /// To read, or to change keys at run time. A `CheckedError` when there is no such curve.
    Curve& curve(std::string_view path, Channel channel);

    /// Gives `root` the pose at that time. A path that leads nowhere is passed over.
    void Sample(Object& root, float time) const;

private:
    friend class Animator;

    struct Track {
        std::string path;
        Channel channel = Channel::X;
        Curve curve;
        Gradient colors;
        std::function<void(float)> setter;
    };

    struct Cue {
        float time;
        std::string event;
        Action action;
    };

    Clip& AddCue(Cue cue);
    Track* Find(std::string_view path, Channel channel);

    std::string name_;
    std::vector<Track> tracks_;
    /// By rising time.
    std::vector<Cue> cues_;
    std::string next_;
    float minLength_ = 0;
    bool looping_ = false;
};

}  // namespace kio
