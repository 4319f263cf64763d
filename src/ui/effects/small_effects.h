#pragma once

#include <vector>

#include "core/tween/tween_data.h"
#include "engine/audio/audio_clip.h"
#include "engine/object/component.h"
#include "engine/object/prefab.h"
#include "engine/task/task.h"

namespace kio {

class AwaitAnimation;
class Image;
class JuicyButton;

/// A button that pops in and then sparkles. `kit::PoppingIn` adds one.
class ButtonWithFx : public Component {
public:
    TweenDataFloat appearTD;
    Prefab<> fxPrefab;
    AudioClip appearAudio;
    AudioClip fxAudio;
    Ref<JuicyButton> button;

    void Show();
    /// Jumps to the end, sparkle and sound included.
    void StopAnim();
};

/// The heart of a life at stake. `kit::BreakableHeart` builds one.
class HeartIconBreakable : public Component {
public:
    Ref<AwaitAnimation> animator;
    Ref<Object> glowFx;

    Task<> Break();
    /// Completes half a second after the heart is whole.
    Task<> ComeTogether();
};

/// Names the shine images of a template, for whoever animates them.
class ShineFx : public Component {
public:
    std::vector<Ref<Image>> shines;
    float alpha = 0.5f;
};

}  // namespace kio
