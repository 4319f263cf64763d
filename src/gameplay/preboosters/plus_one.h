#pragma once

#include "core/tween/tween_data.h"
#include "engine/audio/audio_clip.h"
#include "engine/engine.h"

namespace kio {

class ParticleSystem;
class SpriteRenderer;

/// Shows the tray gaining its eighth slot: an icon pops up and drops onto the tray, which flashes and widens.
class Gameplay_PreboosterPlusOneManager : public Component {
public:
    TweenDataFloat iconAppearTD;
    TweenDataFloat iconMoveTD;
    TweenDataFloat iconScaleTD;
    TweenDataFloat iconWhiteTD;
    TweenDataFloat boardWhiteTD;
    /// From the width of seven slots to that of eight.
    TweenDataFloat enlargeBoardTD;
    float delayAfterIconAppear = 0.4f;

    Ref<Object> icon;
    Ref<ParticleSystem> iconFx;
    Ref<SpriteRenderer> iconWhite;
    Ref<SpriteRenderer> boardWhite;
    Ref<ParticleSystem> iconAppearPS;
    Ref<ParticleSystem> iconSnapPS;
    AudioClip iconAppearAudio;
    AudioClip iconMoveAudio;

    /// Puts the tray's picture back to seven slots.
    void ResetBooster();
    Task<> Use();

private:
    void SetBoardWidth(float width);
};

Ref<Gameplay_PreboosterPlusOneManager> BuildPlusOne(Object& parent);

}  // namespace kio
