#pragma once

#include "core/tween/tween_data.h"
#include "engine/audio/audio_clip.h"
#include "engine/object/component.h"
#include "engine/object/prefab.h"
#include "engine/task/task.h"
#include "engine/text/text_format.h"

namespace kio {

class Text;

/// The sign of doubled rewards, which hops from the side into its object's place. It destroys itself afterwards.
class UIFxDoubleIcon : public Component {
public:
    TweenDataFloat appearTD;
    TweenDataFloat disappearTD;
    TweenDataFloat moveXTD;
    /// Played there and back.
    TweenDataFloat moveYTD;
    float iconStartX = 150;
    Ref<Object> icon;
    Prefab<> fxPrefab;
    AudioClip appearAudio;
    AudioClip reachAudio;

    /// Completes when the icon has arrived.
    Task<> Play(bool isFromRight);
};

/// A "+40" that rises, fades and destroys itself. A doubled one shows half until the sign of doubling hits it.
class UIFxGoldText : public Component {
public:
    TweenDataFloat appearTD;
    TweenDataFloat moveUpTD;
    TweenDataFloat alphaFadeTD;
    Ref<Text> textField;
    /// What scales and rises: a child, so that `moveUpTD` ends at the same height wherever the effect is placed.
    Ref<Object> rectTransform;
    Prefab<UIFxDoubleIcon> doubleRewardIconPrefab;
    TextLook fontMaterialDouble;

    UIFxGoldText& Init(int value, bool isDoubled, bool isFromRight);
    Task<> DoFx(int value, bool isDoubled, bool isFromRight);

private:
    void ShowAmount(int value);
};

}  // namespace kio
