// The rows of the season pass panel: a stage with its two rewards, the grand prize, and the box that tells what a
// chest may hold.
#pragma once

#include <vector>

#include "core/designer/template_tables.h"
#include "core/tween/tween_data.h"
#include "data/rewards/reward.h"
#include "engine/audio/audio_clip.h"
#include "engine/engine.h"
#include "ui/message_boxes/message_boxes.h"

namespace kio {

class ChestRewardVisual;
class Home_KioPassPanel;
class Image;
class JuicyButton;
class LockIcon;
class Text;
class TickIcon;

/// Tells the range of coins and boosters that a chest holds.
class KioPassChestContentMessageBox : public MessageBoxBase {
public:
    Ref<Text> coinText;
    Ref<Text> boostersText;

    using MessageBoxBase::Open;
    Ref<KioPassChestContentMessageBox> Open(int coinAmountMin, int coinAmountMax, int boosterAmountMin,
                                            int boosterAmountMax);
    /// Points at the top of `target` from above, and keeps all but its tail inside `frame`.
    Ref<KioPassChestContentMessageBox> PlaceOver(const Object& target, const Object& frame);
};

/// The box, to be placed with `PlaceOver` and opened.
Ref<KioPassChestContentMessageBox> BuildChestContentBox(Object& parent);

/// One stage's reward on one track.
class KioPass_RewardBoxVisual : public Component {
public:
    Ref<Object> contentRoot;
    Ref<LockIcon> lockIcon;
    Ref<TickIcon> tickIcon;
    Ref<JuicyButton> claimButton;
    Ref<JuicyButton> button;
    Prefab<KioPassChestContentMessageBox> messageBoxPrefab;
    const PearlTileRewardReferences* rewardReferences = nullptr;
    AudioClip lockShakeAudio;
    TweenDataFloat tickAppearTD;
    TweenDataFloat claimButtonAppearTD;

    int index = 0;
    bool isFree = true;
    Ref<ChestRewardVisual> contentVisual;
    Ref<Home_KioPassPanel> panel;

    Reward content() const;
    /// The premium track without a pass, and any stage not reached.
    bool isLocked() const;
    bool IsClaimed() const;

    void Init(int index, bool isFree, Ref<Home_KioPassPanel> panel);
    void BreakLock();
    void ShowClaimButtonSmooth();
    /// Takes the reward, or tells why it cannot be taken.
    void OnClick();

    void Start() override;

private:
    void ShakeLock();
    void Tell(std::string_view key) const;
};

/// One stage: its number, and a box for each track.
class KioPass_RewardRow : public Component {
public:
    std::vector<Ref<Image>> bgs;
    Ref<KioPass_RewardBoxVisual> rewardBoxFree;
    Ref<KioPass_RewardBoxVisual> rewardBoxPremium;
    Ref<Text> numberField;
    /// In place of the number on the first row.
    Ref<Object> numberIcon;
    Ref<Image> numberBgNormal;
    /// On the last row reached.
    Ref<Image> numberBgGlowing;
    TweenDataFloat numberBgLightenTD;
    TweenDataFloat numberBgHideTD;
    /// Its start is the colour of the rows ahead, its end that of the rows reached.
    TweenDataColor bgLightenTD;

    bool isLightened = false;
    int index = 0;
    Ref<Home_KioPassPanel> panel;

    void Init(int index, Ref<Home_KioPassPanel> panel);
    void Lighten();
    void BreakLocks();
    void ShowClaimButtons();
    void ActivatePremium();

private:
    /// Whether its number stands on the glow of the last row reached.
    bool glowing_ = false;
};

/// The prize of a pass holder who has reached every stage.
class KioPass_GrandPrizeRow : public Component {
public:
    Ref<LockIcon> lockIcon;
    Ref<TickIcon> tickIcon;
    Ref<JuicyButton> claimButton;
    Ref<JuicyButton> button;
    Ref<Object> messageBoxParent;
    Prefab<RewardMessageBox> messageBoxPrefab;
    TweenDataFloat tickAppearTD;
    TweenDataFloat claimButtonAppearTD;
    /// Where the icons of the prize stand.
    Ref<Object> rewardsRoot;

    Ref<Home_KioPassPanel> panel;
    Ref<Object> frame;
    std::vector<Reward> rewards;

    bool isLocked() const;
    bool IsClaimed() const;

    void Init(Ref<Home_KioPassPanel> panel, Ref<Object> frame);
    void BreakLock();
    void ShowClaimButtonSmooth();
    void OnClick();

    void Start() override;
};

Ref<KioPass_RewardRow> BuildKioPassRewardRow(Object& parent);
Ref<KioPass_GrandPrizeRow> BuildKioPassGrandPrizeRow(Object& parent);

}  // namespace kio
