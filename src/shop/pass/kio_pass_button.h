// The season pass on the home screen: its side button, the badges that fly into it, and the opener of its panel.
#pragma once

#include "core/tween/tween_data.h"
#include "engine/audio/audio_clip.h"
#include "engine/engine.h"
#include "engine/graphics/sprite.h"
#include "home/openers/home_popup_opener.h"
#include "home/rewards/home_buttons/home_reward_openers.h"

namespace kio {

class HomeButtonRewardFx;
class Home_KioPassPanel;
class Image;
class ImageFillMinMax;
class JuicyButton;
class Text;
class VerticalSorter;

/// A round button with the stage's badges as a ring around it, the month's time left, and a mark while a reward waits.
class Home_KioPassButton : public Component {
public:
    Ref<ImageFillMinMax> bar;
    Ref<Text> timeField;
    /// Where the badges fly to, and what swells when a stage fills.
    Ref<Object> icon;
    Prefab<> barCompletePS;
    Ref<JuicyButton> button;
    Ref<Object> exclamationMark;
    /// The side column, which closes the gap when the button hides. May be empty.
    Ref<VerticalSorter> sorter;
    Sprite barNormalSprite;
    Sprite barCompletedSprite;
    Prefab<HomeButtonRewardFx> rewardFxPrefab;
    Prefab<Home_KioPassPanel> kioPassPanelPrefab;
    AudioClip barCompleteStartAudio;
    AudioClip barCompleteEndAudio;
    TweenDataFloat barIncreaseTD;
    TweenDataFloat buttonCompleteScaleTD;

    /// The stage and badges shown, which run ahead of the record while badges fly in.
    int curIndex = 0;
    int curProgress = 0;

    /// Whether any reward waits, with the stages below `curIndex` reached.
    static bool HasAnyClaimableRewards(int curIndex);
    static bool IsClaimable(int index, int curIndex, bool isFree);

    void Init();
    void Close();
    void UpdateTimeText();
    void OnClick();
    /// Flies the pending badges in. Badges that stay inside the stage are moved into it; those that reach a stage are
    /// left for the panel, which shows the stage change.
    Task<> IncreaseBar();
    Task<> IncreaseBarAnim(float targetFillAmount, float barIncreaseDur);

    void Start() override;

private:
    void SetFill(float fill);
};

/// Rides on the end of the ring.
class Home_KioPassBarTip : public Component {
public:
    Ref<ImageFillMinMax> bar;
    /// From the ring's centre to the middle of its band.
    float yOffset = 0;

    void LateUpdate() override;
};

class HomeButtonRewardCalculator_KioPass : public HomeButtonRewardCalculatorBase {
public:
    Ref<Home_KioPassButton> kioPassButton;

    void Prepare() override {}
    bool ShouldPlay() override;
    Task<> Play() override;
    /// Moves whatever badges are still pending into the stages.
    void ResetData() override;
};

/// Opens the panel on the first visit of a season player, and whenever the badges of the last levels reach a stage.
class Home_KioPassManager : public Component, public IHomePopupOpener {
public:
    Prefab<Home_KioPassPanel> kioPassPanelPrefab;

    Task<> Open() override;
};

/// A new last button of that side column, with its calculator.
Ref<Home_KioPassButton> BuildKioPassButton(VerticalSorter& column);
Ref<Home_KioPassManager> BuildKioPassManager(Object& parent);

}  // namespace kio
