#pragma once

#include <string>

#include "core/tween/tween_data.h"
#include "engine/engine.h"
#include "engine/text/text_format.h"

namespace kio {

class Animator;
class AnimatorEventEmitter;
class AwaitAnimation;
class Text;

/// A "+12" over a home button, and a few small icons that fly into it. It only shows, and removes itself.
class HomeButtonRewardFx : public Component {
public:
    Ref<Text> amountTextField;
    /// Has the states "Normal" and "Double"; the second raises "TagHit" where the amount doubles.
    Ref<Animator> amountTextAnim;
    Ref<AnimatorEventEmitter> amountTextEventEmitter;
    TextLook fontMaterialDouble;
    /// Its state "Default" is the flight.
    Prefab<AwaitAnimation> iconAnimPrefab;
    TweenDataFloat iconWobbleTD;
    float iconAnimRandomPosRange = 12;
    float iconAppearDelayBetween = 0.15f;
    int maxIconInstanceCount = 4;
    Ref<Object> hitFx;

    /// `iconTransform` is the button's icon, which wobbles at each arrival. Completes with the last.
    Task<> Init(int value, bool isDouble, Ref<Object> iconTransform);

private:
    Task<> FlyIcon(Ref<Object> iconTransform);
    void OnTextEvent(const std::string& event);

    int value_ = 0;
};

/// To be placed over the button. `sprite` is the picture of the small icons.
Ref<HomeButtonRewardFx> BuildHomeButtonRewardFx(Object& parent, const std::string& sprite);

}  // namespace kio
