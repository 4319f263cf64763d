#pragma once

#include <vector>

#include "data/rules/offer_rules.h"
#include "engine/object/component.h"
#include "engine/object/prefab.h"
#include "home/openers/home_popup_opener.h"
#include "home/rewards/reward_delivery.h"

namespace kio {

class ChestRewardVisual;
class JuicyButton;
class LockIcon;
class Popup;
class Text;
class TickIcon;
class UIBar;
class UISkin;
class VerticalSorter;

/// The chain of gifts for rewarded ads, which starts over with each period of its offer.
namespace EndlessGift {

bool IsRunning();
/// Step `index` of the chain, which repeats. Null when there are no steps.
const Rules::EndlessGiftReward* StepAt(int index);
/// Whether the current step has had its ads, a free one from the start.
bool IsCurrentStepEarned();
/// Credits the current step, moves the chain on and saves, all at once. Empty when the step is not earned.
RewardDeliveries PayCurrentStep();

}  // namespace EndlessGift

/// One step of the chain. Skin 0 is locked, 1 the current step.
class EndlessGiftVisual : public Component {
public:
    /// Each reward icon's own scale, in a place of the slot's width, which a card of two rewards reads well at.
    static constexpr float kIconScale = 0.5f;
    static constexpr float kIconSlot = 330;

    int index = 0;
    Ref<UISkin> skin;
    Ref<LockIcon> lockIcon;
    Ref<TickIcon> tickIcon;
    Ref<UIBar> bar;
    Ref<Object> freeIcon;
    Ref<Object> freeText;
    Ref<Object> giftsParent;
    /// Holds `giftsParent`, and shrinks it to the card where a step has more rewards than the card has room for.
    Ref<Object> giftsArea;
    std::vector<Ref<ChestRewardVisual>> rewardVisuals;

    Ref<EndlessGiftVisual> Init(int stepIndex);
    bool isUnlocked() const;
    bool isFree() const;
    /// Plays the step's end with what was paid for it.
    Task<> Complete(RewardDeliveries paid);
    Task<> IncreaseBar();
    void BlueToYellow();
};

class Home_EndlessGiftPopup : public Component {
public:
    float rewardVisualYStart = -300;
    float rewardVisualYIncrease = 300;
    float newRewardVisualY = 650;
    float rewardFallDelayBetween = 0.1f;
    /// At which the watch button shows.
    static constexpr float kWatchButtonScale = 1.2f;
    Ref<Popup> popup;
    Ref<JuicyButton> watchButton;
    /// The ad's sign, which a step that needs no ad leaves out.
    Ref<Object> watchButtonNormalContent;
    Ref<Text> watchButtonText;
    Ref<Object> rewardVisualParent;
    Ref<Text> timerText;
    Prefab<EndlessGiftVisual> endlessGiftVisualPrefab;
    std::vector<Ref<EndlessGiftVisual>> rewardVisuals;

    Task<> Open();

    void Start() override;

private:
    void Tick();
    void StopTick();
    void SetWatchButtonLook();
    Task<> OnWatchClicked();
    Task<> OnRewardedShown();
    Task<> GiveReward();
    Task<> ShowWatchButton();
    Ref<EndlessGiftVisual> AddCard(int stepIndex, float y);

    bool busy_ = false;
};

/// Shows the chain once, the first time its offer runs for the player.
class EndlessGiftManager : public Component, public IHomePopupOpener {
public:
    Prefab<Home_EndlessGiftPopup> endlessGiftPopupPrefab;

    Task<> Open() override;
};

Ref<Home_EndlessGiftPopup> BuildEndlessGiftPopup(Object& parent);
void BuildEndlessGiftButton(VerticalSorter& column);
Ref<EndlessGiftManager> BuildEndlessGiftManager(Object& parent);

}  // namespace kio
