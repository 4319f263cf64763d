#pragma once

#include <vector>

#include "core/tween/tween_data.h"
#include "engine/object/component.h"
#include "engine/object/layout.h"
#include "engine/object/prefab.h"

namespace kio {

class JuicyButton;
class Text;
class UISkin;

/// Names the next level, in the look of its kind, and starts it.
class Home_PlayButton : public Component {
public:
    Ref<JuicyButton> button;
    Ref<Text> levelText;
    /// One look for each `LevelType`.
    Ref<UISkin> skin;
    /// Shown while double rewards run.
    std::vector<Ref<Object>> rewardMultiplierPanel;
    TweenDataFloat bounceScaleTD;
    Prefab<> bounceFxPrefab;

    /// For a reward that lands on it.
    void Bounce();

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void ShowLevel();
    void ShowDoubleRewards();
};

/// Counts down the double rewards.
class Home_PlayButtonDoubleRewardPanel : public Component {
public:
    Ref<Text> timeField;

    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowTimeLeft();
};

Ref<Home_PlayButton> BuildPlayButton(Object& parent, Placement placement);

}  // namespace kio
