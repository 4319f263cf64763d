#pragma once

#include <array>
#include <vector>

#include "core/tween/tween_data.h"
#include "engine/math/color.h"
#include "engine/object/component.h"
#include "engine/object/prefab.h"
#include "engine/task/task.h"

namespace kio {

class GameWinPanel_RewardVisual;
class JuicyButton;
class Sorter;
class Text;
class UIFxGold;
class UISkin;

/// An arrow sweeps over five factors. A tap stops it, and an ad then pays that many times the win's coins on top.
class GameWinPanel_RewardedButton : public Component {
public:
    static constexpr std::array rewardedMultiplyCounts{1.5f, 2.f, 3.f, 2.f, 1.5f};
    enum Skin { kReady, kCoolingDown, kUsed };

    float multiplierArrowXMax = 260;
    Color multiplierTextActiveColor{1, 0.92156863f, 0.015686275f, 1};
    Color multiplierTextInactiveColor{1, 1, 1, 1};
    /// Font sizes.
    float multiplierTextActiveScale = 36;
    float multiplierTextInactiveScale = 32;

    Ref<UISkin> skin;
    Ref<JuicyButton> button;
    Ref<Text> timeValue;
    Ref<Text> buttonTextField;
    Ref<Object> multiplierArrow;
    /// From left to right.
    std::vector<Ref<Text>> multiperTexts;
    Ref<Sorter> parentSorter;
    Prefab<UIFxGold> goldFxPrefab;
    /// From 0 to 1, across the factors.
    TweenDataFloat multiplierMoveTD;
    TweenDataFloat scaleDownTD;
    TweenDataFloat coinScaleOnRewardedGoldFxHit;

    /// `rewardVisual` counts up as the extra coins reach it.
    void Init(int coinAmount, Ref<GameWinPanel_RewardVisual> rewardVisual);
    void Begin();
    int GetExtraAmount() const;

    void Start() override;

private:
    void MoveArrow(float along);
    void SetMultiplier(float multiplier);
    void SetMultiplierTexts(int curActiveIndex) const;
    Task<> OnClick();
    Task<> OnRewardedWatched();
    void CountUp(int share);
    void UpdateTimer();

    bool canShow_ = true;
    int coinAmount_ = 0;
    int coinsFlown_ = 0;
    float rewardMultiplierCur_ = rewardedMultiplyCounts[0];
    Ref<GameWinPanel_RewardVisual> rewardVisual_;
};

/// A row of `parentSorter`, which closes the gap once the offer has been taken.
Ref<GameWinPanel_RewardedButton> BuildWinRewardedButton(Object& parent, Ref<Sorter> parentSorter);

}  // namespace kio
