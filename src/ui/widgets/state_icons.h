#pragma once

#include "core/tween/tween_data.h"
#include "engine/audio/audio_clip.h"
#include "engine/object/component.h"
#include "engine/object/prefab.h"

namespace kio {

/// A tick that pops in with a burst. `kit::Tick` builds one.
class TickIcon : public Component {
public:
    TweenDataFloat scaleUpTD;
    TweenDataFloat scaleDownTD;
    Prefab<> fxPrefab;
    Ref<Object> icon;
    AudioClip appearAudio;

    /// Also activates its object.
    void Show();
    /// Shrinks the icon away; its object stays active.
    void Hide();
};

/// A padlock that springs open. `kit::Padlock` builds one.
class LockIcon : public Component {
public:
    TweenDataFloat iconAppearTD;
    Ref<Object> icon;
    /// Plays in the icon's place, and removes itself.
    Prefab<> unlockIconPrefab;
    AudioClip unlockAudio;

    void Unlock();
    void Lock();
};

}  // namespace kio
