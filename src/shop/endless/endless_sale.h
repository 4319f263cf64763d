#pragma once

#include <vector>

#include "core/tween/tween_data.h"
#include "data/rules/offer_rules.h"
#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/prefab.h"
#include "home/openers/home_popup_opener.h"
#include "home/rewards/reward_delivery.h"

namespace kio {

class ChestRewardVisual;
class Image;
class Home_EndlessSalePopup;
class JuicyButton;
class LockIcon;
class Popup;
class Text;
class TickIcon;
class UISkin;
class VerticalSorter;

/// The chain of free and paid steps, which starts over with each period of its offer. A paid step is the pack
/// "kiotree.new", whose grant pays and passes it.
namespace EndlessSale {

bool IsRunning();
/// Step `index` of the chain, which repeats. Null when there are no steps.
const Rules::EndlessSaleReward* StepAt(int index);
/// Credits the current step when it is free, moves the chain on and saves, all at once. Empty otherwise.
RewardDeliveries PayFreeStep();

}  // namespace EndlessSale

/// One step on the path. Skin 0 is locked, 1 the current step.
class Home_EndlessSaleRewardVisual : public Component {
public:
    /// Each reward icon's own scale, in a place of the slot's width: two side by side fill a card.
    static constexpr float kIconScale = 0.8f;
    static constexpr float kIconSlot = 212;

    int index = 0;
    Ref<Home_EndlessSalePopup> endlessSalePopup;
    Ref<TickIcon> tickIcon;
    Ref<LockIcon> lockIcon;
    Ref<Object> buttonPanel;
    Ref<JuicyButton> buttonFree;
    Ref<Object> priceTextField;
    Ref<Object> freeTextField;
    Ref<Object> giftsParent;
    Ref<UISkin> skin;
    std::vector<Ref<ChestRewardVisual>> rewardVisuals;

    Ref<Home_EndlessSaleRewardVisual> Init(int stepIndex, Ref<Home_EndlessSalePopup> popup);
    bool isUnlocked() const;
    bool isFree() const;
    void OnClick();
    /// Plays the step's end; with what a free step paid, that floats up from its icons.
    Task<> Complete(RewardDeliveries paid);
    void BlueToYellow();

    void Start() override;

private:
    void OnProductPurchased(const std::string& identifier);

    bool completing_ = false;
};

class Home_EndlessSalePopup : public Component {
public:
    /// One for each card, the current one first.
    std::vector<Vec2> rewardVisualPositions;
    Vec2 newRewardPos;
    float rewardFallDelayBetween = 0.1f;
    Ref<Popup> popup;
    Ref<Object> rewardVisualParent;
    Ref<Text> timerText;
    Prefab<Home_EndlessSaleRewardVisual> endlessRewardVisualPrefab;
    std::vector<Ref<Home_EndlessSaleRewardVisual>> rewardVisuals;

    /// The step whose card is current. The chain itself moves on as soon as a step is paid.
    int shownIndex() const { return shownIndex_; }

    Task<> Open();
    Task<> ShowNextReward();

    void Start() override;

private:
    void Tick();
    void StopTick();
    Ref<Home_EndlessSaleRewardVisual> AddCard(int stepIndex, Vec2 position);

    int shownIndex_ = 0;
};

/// A gleam that passes over the sale's home button now and then, out of step with other buttons.
class Home_EndlessSaleButtonShine : public Component {
public:
    TweenDataFloat shineTD;
    Ref<Image> image;
    float delayMin = 1;
    float delayMax = 1.5f;

    void Start() override;

private:
    void Shine(float extraDelay = 0);
};

/// Shows the chain once, the first time its offer runs for the player.
class EndlessSaleManager : public Component, public IHomePopupOpener {
public:
    Prefab<Home_EndlessSalePopup> endlessSalePopupPrefab;

    Task<> Open() override;
};

Ref<Home_EndlessSalePopup> BuildEndlessSalePopup(Object& parent);
void BuildEndlessSaleButton(VerticalSorter& column);
Ref<EndlessSaleManager> BuildEndlessSaleManager(Object& parent);

}  // namespace kio
