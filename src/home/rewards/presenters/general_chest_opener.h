#pragma once

#include "core/designer/motion_assets.h"
#include "engine/audio/audio_clip.h"
#include "home/rewards/presenters/reward_overlay.h"

namespace kio {

class Animator;
class AnimatorEventEmitter;
class Image;
class TextBounce;

/// A chest drops in and opens, and its rewards rise into their slots. A tap sends them to their panels.
class GeneralChestOpener : public RewardOverlay {
public:
    Ref<Image> bg;
    /// Disabled until the chest is to play.
    Ref<Animator> anim;
    Ref<AnimatorEventEmitter> animEventEmitter;
    Ref<TextBounce> rewardTitle;
    Ref<Object> rewardStartPos;
    /// Element n has the slots of n rewards as its children. Any other count gets a grid that fits `gridArea`.
    std::vector<Ref<Object>> rewardPositions;
    Ref<Object> gridArea;
    std::vector<Ref<Object>> objectsToHideOnClaim;
    Ref<Object> tapToClaimText;
    AudioClip chestMoveAudio;
    AudioClip chestOpenAudio;

    TweenDataFloat bgShowAlphaTD;
    TweenDataFloat bgHideAlphaTD;
    TweenDataFloat rewardScaleUpTD;
    TweenDataVector3 rewardMoveTD;
    /// A distance, played back and forth.
    TweenDataFloat rewardFloatTD;
    TweenDataFloat objectHideScaleTD;
    const TweenDataFloatSO* tapToClaimTextShowTD = &TweenDataFloatSO::Get("scale_in");
    float delayBetweenRewardsToShow = 0.05f;
    float delayAfterBgShow = 0.6f;

    /// Completes when it has closed and the last icon is done.
    Task<> OpenAsync(RewardDeliveries rewards, std::string title);
    void OnAnimEvent(const std::string& s);

    void Start() override;

private:
    Task<> InstantiateRewards();
    Task<> MoveToPos(Ref<ChestRewardVisual> rewardVisual, Vec3 targetPos, float scale);
    Object& LayoutFor(int count);
    Task<> Dismiss() override;

    RewardDeliveries rewards_;
    std::string title_;
};

Ref<GeneralChestOpener> BuildGeneralChestOpener(Object& parent);

}  // namespace kio
