#pragma once

#include "core/designer/motion_assets.h"
#include "engine/audio/audio_clip.h"
#include "engine/engine.h"

namespace kio {

class Animator;
class AnimatorEventEmitter;
class BezierCurve;
class ButtonBase;
class Canvas;
class Image;
class TextBounce;

/// What the two chests of the win panel share: the chest flies from the panel to the middle of the screen and opens,
/// its items pop out along curves and float, and a tap claims them. It only shows; the level has credited them.
class WinChestOpener : public Component {
public:
    /// How an item leaves the chest.
    struct PopMotion {
        /// Only its duration and ease count.
        TweenDataFloat curveTD;
        TweenDataFloat scaleTD;
        /// A distance, played back and forth.
        TweenDataFloat floatTD;
    };

    Ref<Canvas> canvas;
    Ref<Image> bg;
    TweenDataFloat bgShowTD;
    /// The child "ChestIcon" of the animator's object.
    Ref<Object> chestIcon;
    Ref<Animator> anim;
    Ref<AnimatorEventEmitter> animEventEmitter;
    Ref<ButtonBase> button;
    Ref<Object> tapToClaimText;
    const TweenDataFloatSO* tapToClaimTextShowTD = &TweenDataFloatSO::Get("scale_in");
    Ref<TextBounce> rewardTitle;
    float rewardTitleShowDelay = 1;
    /// In anchored positions of the opener's children.
    Ref<BezierCurve> curveLeft;
    Ref<BezierCurve> curveCenter;
    Ref<BezierCurve> curveRight;
    PopMotion popMotion;
    AudioClip chestMoveAudio;
    AudioClip chestOpenAudio;
    AudioClip rewardAppearAudio;

    /// Once every item has landed.
    bool canClaim() const { return canClaim_; }
    void OnAnimEvent(const std::string& s);

    void Start() override;

protected:
    /// Starts the chest over `targetChest`, at its size. The task ends with `Finish`.
    Task<bool> Begin(const Object& targetChest);
    /// The chest is open: call `PopOut` for each item, and `AllowClaim` after the last.
    virtual Task<> PopCoin() = 0;
    virtual void Claim() = 0;
    static void HideAtStart(Object& item, const BezierCurve& curve);
    /// Completes when the item has landed and begins to float.
    Task<> PopOut(Ref<Object> item, Ref<BezierCurve> curve, float moveDelay = 0, float scaleDelay = 0);
    void AllowClaim();
    void Finish();

private:
    Promise<bool> promise_;
    bool canClaim_ = false;
};

/// Gives `opener`, on a screen canvas, its chest and all else but the items. `chest` is a sprite's name such as
/// "rewards/chest_level", and `spread` how far from the middle the outer items land.
void BuildWinChestOpener(WinChestOpener& opener, const std::string& chest, float spread);

}  // namespace kio
