// The icons that fly to a part of the home screen.
#pragma once

#include "core/designer/reward_assets.h"
#include "core/designer/sprite_tables.h"
#include "home/rewards/visuals/chest_reward_visual.h"

namespace kio {

class Image;

/// Flies to its target, which bounces, and lands there. Without a target it floats up where it is.
class ChestRewardVisual_MovingToTarget : public ChestRewardVisual {
public:
    ChestRewardMovingToTargetSO movingToTargetSO;

protected:
    // These are asked only while the home scene exists. A target is empty when there is nothing to fly to.
    virtual Ref<Object> GetTargetTransformHome() const = 0;
    /// By default the home target, while the home tab has the focus.
    virtual Ref<Object> GetTargetTransform() const;
    virtual Ref<Object> GetTargetParent() const;
    virtual void BounceTargetTransform(Object& target) = 0;

    virtual void PlayReachAudio() const;
    virtual void BeforeMovingToTarget() {}
    virtual void AfterMovingToTarget() {}

    Task<> GiveHomeRewardInternal() override;
    Task<> GiveQuickRewardInternal() override;
    Task<> TurnIntoRewardInternal() override;

private:
    Ref<Object> FindTarget(bool needsFocus) const;
    Task<> AppearAndFly(Ref<Object> target);
    Task<> Fly(Ref<Object> target);
    Task<> FloatUp();
};

/// Lands on a counter along the top edge, which glows and swells.
class ChestRewardVisual_ToTopPanel : public ChestRewardVisual_MovingToTarget {
public:
    ChestRewardTopPanelSO chestRewardTopPanelData;

protected:
    void BounceTargetTransform(Object& target) override;
};

class ChestRewardVisual_ToLifePanel : public ChestRewardVisual_ToTopPanel {
protected:
    Ref<Object> GetTargetTransformHome() const override;
};

class ChestRewardVisual_ToLotusPanel : public ChestRewardVisual_ToTopPanel {
public:
    /// A trail that removes itself.
    Prefab<> tailFxPrefab;
    /// How long before the arrival its sound begins.
    float reachAudioNegativeDelay = 0.7f;

protected:
    Ref<Object> GetTargetTransformHome() const override;
    void PlayReachAudio() const override;
    void BeforeMovingToTarget() override;
    void AfterMovingToTarget() override;

private:
    Ref<Object> tailFx_;
};

/// Flies only while the challenges are on the screen, on a home visit too.
class ChestRewardVisualTicket : public ChestRewardVisual_ToTopPanel {
protected:
    Ref<Object> GetTargetTransformHome() const override { return GetTargetTransform(); }
    Ref<Object> GetTargetTransform() const override;
    Ref<Object> GetTargetParent() const override;
};

class ChestRewardVisual_ToPlayButton : public ChestRewardVisual_MovingToTarget {
protected:
    Ref<Object> GetTargetTransformHome() const override;
    void BounceTargetTransform(Object& target) override;
};

/// A newly unlocked tile. Without the play button it only disappears.
class ChestRewardVisual_Tile : public ChestRewardVisual_ToPlayButton {
public:
    Ref<Image> tileRenderer;
    const SpriteArraySO* tiles = nullptr;

    /// The value is the index of a face. One outside the table leaves the tile blank.
    Ref<ChestRewardVisual> Init(int value) override;

protected:
    Task<> GiveFloatingRewardInternal() override { return {}; }
    bool HasContent() const override { return false; }
};

/// Whether the home tab is in view, with no popup or panel above it.
bool IsHomeTabFocused();

/// Scales an icon up, with a sound and a burst.
Task<> PopUpReward(Object& icon, const ChestRewardMovingToTargetSO& motion);

}  // namespace kio
