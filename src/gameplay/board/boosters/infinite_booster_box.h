#pragma once

#include <map>

#include "core/tween/bezier_curve.h"
#include "core/tween/tween_data.h"
#include "data/rewards/boosters.h"
#include "engine/audio/audio_clip.h"
#include "engine/engine.h"
#include "engine/tween/tween.h"

namespace kio {

/// Slides in at the start of a level, and throws one free use into the button of each infinite booster.
class Gameplay_InfiniteBoosterBox : public Component {
public:
    struct Flight {
        /// In the box's own space. The end is set to the button.
        BezierCurvePure curve;
        Prefab<> boosterFxPrefab;
    };

    Ref<Object> icon;
    TweenDataFloat iconAppearXTD;
    TweenDataFloat iconDisappearXTD;
    TweenDataVector3 boxSqueezeScaleTD;
    TweenDataFloat boosterScaleTD;
    TweenDataFloat boosterMoveTD;
    TweenDataFloat realBoosterScaleTD;
    float delayBetweenBoosters = 0.2f;
    std::map<Booster, Flight> flights;
    Prefab<> boosterButtonGlowFxPrefab;
    AudioClip boxAppearAudio;
    AudioClip boosterAppearAudio;
    AudioClip boosterSnapAudio;

    /// Completes when the box has gone again; at once when there is nothing to grant.
    Task<> Show();

private:
    Task<> CreateFx(Booster booster, float delay);

    Tween boxSqueezeTweener_;
};

Ref<Gameplay_InfiniteBoosterBox> BuildInfiniteBoosterBox(Object& canvas);

}  // namespace kio
