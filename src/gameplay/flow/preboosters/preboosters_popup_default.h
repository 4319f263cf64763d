#pragma once

#include <map>

#include "data/rewards/boosters.h"
#include "gameplay/flow/preboosters/preboosters_popup.h"

namespace kio {

class Canvas;
class PreboostersPopup_AdGift;
class PreboostersPopup_ChallengeTutorial;
class PreboostersPopup_FirstAttempBonus;
class PreboostersPopup_InfiniteBoostersPanel;
class PreboostersPopup_RewardMultiplierBadge;
class Sorter;

/// Before a normal, hard or super-hard level.
class PreboostersPopupDefault : public PreboostersPopup {
public:
    float adGiftPosYOffset = 0;
    Ref<Object> popupRT;
    Ref<PreboostersPopup_FirstAttempBonus> firstAttempBonus;
    /// The whole screen, which the gift crosses.
    Ref<Object> rt;
    Ref<PreboostersPopup_InfiniteBoostersPanel> infiniteBoostersPanel;
    Ref<Sorter> sorter;
    Ref<Object> adGiftPosYTarget;
    Prefab<PreboostersPopup_RewardMultiplierBadge> rewardMultiplierBadgePrefab;
    Prefab<PreboostersPopup_AdGift> adGiftPrefab;

    /// May be empty.
    Ref<PreboostersPopup_RewardMultiplierBadge> instantiatedRewardMultiplierBadge() const { return badge_; }
    static bool CanShowAdCloud();
    /// Hands the choice to the next level, and takes one of each that is not unlimited. One that the player can no
    /// longer pay for counts as not chosen.
    static void DeductUsedPreboosters(const std::map<Prebooster, bool>& choice);

protected:
    GameMode LevelType() const override { return GameMode::Normal; }
    void Init() override;
    Action Charge() const override;

    void InitLayout();
    void ShowAdCloud();
    /// The height `y` moved, if need be, into the band between the top bar and the title ribbon.
    float KeepBelowTopBar(PreboostersPopup_AdGift& gift, float y) const;

private:
    Ref<PreboostersPopup_RewardMultiplierBadge> badge_;
};

/// Offers a challenge in place of the level, which the player may skip.
class PreboostersPopupChallenge : public PreboostersPopupDefault {
public:
    Ref<ButtonBase> skipButton;
    Ref<Canvas> challengeWarningCanvas;
    Ref<Canvas> preboostersCanvas;
    Prefab<PreboostersPopup_ChallengeTutorial> tutorialPrefab;

    void Start() override;

protected:
    GameMode LevelType() const override { return GameMode::ChallengeLevel; }
    void Init() override;
    void SetLevelText() override;
    void OnPlayClicked() override;

private:
    Task<> TeachThenShowAdCloud();
    Task<> OnSkipClicked();
};

}  // namespace kio
