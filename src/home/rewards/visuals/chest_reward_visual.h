#pragma once

#include <optional>

#include "core/designer/motion_assets.h"
#include "core/designer/template_tables.h"
#include "engine/engine.h"
#include "home/rewards/reward_delivery.h"

namespace kio {

class RectClip;
class Text;
class UISkin;

/// The icon of one reward, `kSize` across: scale it to fit. Most are only shown. One that is given flies
/// to the panel of its kind, or floats up where that is not on the screen.
///
/// Each way of giving credits the reward inside the call, unless the icon carries a delivery or was given before.
/// The task ends when the icon is done.
class ChestRewardVisual : public Component {
public:
    static constexpr float kSize = 240;

    RewardType rewardType = RewardType::discard;
    /// How long the icon after it waits on a home visit.
    float homeStartRewardDelay = 0.3f;
    bool isValueTime = false;
    bool hideValueIf1 = true;
    const TweenDataFloatSO* scaleDownTDSO = &TweenDataFloatSO::Get("scale_out");
    Ref<Text> amountTextField;
    /// Keeps the picture from showing below the ribbon.
    Ref<RectClip> iconMask;
    /// Behind the amount.
    Ref<Object> ribbon;
    /// Optional: 0 with an amount, 1 without.
    Ref<UISkin> skin;

    int value() const { return value_; }
    virtual Ref<ChestRewardVisual> Init(int value);
    /// Shows a reward that is credited already.
    Ref<ChestRewardVisual> Carry(RewardDelivery delivery);
    /// For an icon drawn at `shownScale` of its size: grows the amount, and the ribbon up to the icon's width, so
    /// that it still reads as small text. Its lower edge moves down as it grows, and covers no more of the picture.
    void KeepAmountReadable(float shownScale);

    /// Pops up and goes to its panel, if the home screen has the focus.
    Task<> GiveQuickReward();
    /// Likewise, whether or not it has the focus.
    Task<> GiveHomeReward();
    /// For an icon that is on the screen already: goes to its panel, or shrinks and floats up.
    Task<> TurnIntoReward(float delay);
    /// The content floats up, and the icon stays.
    Task<> GiveFloatingReward(float delay);

protected:
    virtual Task<> GiveHomeRewardInternal() = 0;
    virtual Task<> GiveQuickRewardInternal() = 0;
    virtual Task<> TurnIntoRewardInternal() = 0;
    /// By default a floating icon just above this one, with which the delivery lands.
    virtual Task<> GiveFloatingRewardInternal();
    /// False for a picture that stands for nothing in the player's record.
    virtual bool HasContent() const { return true; }

    /// From the start of giving on.
    const RewardDelivery& delivery() const { return *delivery_; }
    Task<> ShrinkAway();

private:
    void BeginGiving();

    int value_ = 0;
    std::optional<RewardDelivery> delivery_;
};

/// The templates of all kinds.
const PearlTileRewardReferences& RewardReferences();

/// An icon that shows the reward, at the centre of `parent`.
Ref<ChestRewardVisual> InstantiateRewardVisual(Object& parent, Reward reward,
                                               const PearlTileRewardReferences& references = RewardReferences());
Ref<ChestRewardVisual> InstantiateRewardVisual(Object& parent, const RewardDelivery& delivery,
                                               const PearlTileRewardReferences& references = RewardReferences());

/// An icon at `scale` inside a place of `slot` across, as a card lays its icons out: the icon's own scale is
/// `scale`, and its amount reads at the size that the two give it together.
Ref<ChestRewardVisual> InstantiateRewardVisualInSlot(Object& parent, Reward reward, float slot, float scale);
/// That place, for something else in the same row.
Object& RewardSlot(Object& parent, std::string name, float slot);

Ref<ChestRewardVisual> BuildRewardVisual(Object& parent, RewardType type);
/// A newly unlocked tile: `Init` takes the index of its face.
Ref<ChestRewardVisual> BuildTileRewardVisual(Object& parent);
/// A picture that gives nothing.
Ref<ChestRewardVisual> BuildDummyRewardVisual(Object& parent, std::string_view sprite);

}  // namespace kio
