#pragma once

#include <memory>

#include "engine/animation/clip.h"
#include "engine/base/event.h"
#include "engine/object/component.h"

namespace kio {

/// Plays one of its clips on its object. It begins with the first one added, unless told to play another.
/// While it is disabled or inactive it writes nothing and its time stands still.
class Animator : public Component {
public:
    /// Multiplies the passing of time. Not below 0.
    float speed = 1;
    /// The named events of the clips. They are raised from the update, never inside `Play`.
    Event<std::string> onEvent;

    /// A new, empty state, to be filled in through the answer.
    Clip& Add(std::string state) { return Add(Clip(std::move(state))); }
    Clip& Add(Clip clip);

    /// Starts the state anew, `phase` (0 to 1) of the way in; the events before that point are left out.
    /// An unknown state is a `CheckedError`.
    void Play(std::string_view state, float phase = 0);

    Clip& clip(std::string_view state);
    Clip& currentClip();
    /// Seconds into the current clip.
    float time() const { return time_; }
    /// A clip that does not loop has reached its end.
    bool finished() const { return finished_; }

    void OnEnable() override { ShowPose(); }
    void Start() override { ShowPose(); }
    void Update() override;

private:
    void ShowPose();
    /// False when a listener has taken over, by playing a state or by stopping the animator.
    bool RaiseDueCues();

    std::vector<std::unique_ptr<Clip>> clips_;
    Clip* current_ = nullptr;
    float time_ = 0;
    std::size_t nextCue_ = 0;
    unsigned plays_ = 0;
    bool finished_ = false;
};

}  // namespace kio
