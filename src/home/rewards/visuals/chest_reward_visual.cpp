/*
 * Shows a reward as an icon with an optional amount, and keeps it from being credited twice. Init
 * fills an icon with a reward that is not credited yet, Carry with a delivery that is. Each public
 * way of giving starts with BeginGiving, which settles the delivery, and then hands over to a
 * virtual step. The functions at the end build icons from a table of templates, by default the
 * shared one.
 */
#include "home/rewards/visuals/chest_reward_visual.h"

#include <algorithm>

#include "core/tween/tween_utils.h"
#include "engine/canvas/masks.h"
#include "engine/text/text.h"
#include "home/rewards/reward_manager.h"
#include "home/rewards/visuals/reward_looks.h"
#include "platform/text/enum_names.h"
#include "ui/kit/labels.h"
#include "ui/kit/theme.h"
#include "ui/widgets/ui_skin.h"

namespace kio {

// Forgets any earlier delivery, so giving the icon afterwards credits the new value. With the
// default flags, a value of 1 hides the ribbon and amount and picks skin 1, while 5 shows them
// with skin 0.
Ref<ChestRewardVisual> ChestRewardVisual::Init(int value) {
    value_ = value;
    delivery_.reset();
    const bool showsAmount = isValueTime || value != 1 || !hideValueIf1;
    if (skin) skin->Init(showsAmount ? 0 : 1);
    ribbon->SetActive(showsAmount);
    iconMask->SetEnabled(showsAmount);
    if (showsAmount) amountTextField->SetText(RewardAmountText(value, isValueTime));
    return this;
}

Ref<ChestRewardVisual> ChestRewardVisual::Carry(RewardDelivery delivery) {
    // Init clears delivery_, so it has to run before the new delivery is stored.
    Init(delivery.reward().value);
    delivery_ = std::move(delivery);
    return this;
}

void ChestRewardVisual::KeepAmountReadable(float shownScale) {
    if (!ribbon || !amountTextField || shownScale <= 0) return;
    // Suppose small text is 30, the amount 40 and the scale 0.5. The amount then reads as 20, so
    // grow is 1.5, and a ribbon of 160 by 40 becomes 240 by 60 and moves down by 10. A second call
    // at the same scale changes nothing.
    const float grow = Theme::Of(TextStyle::Small).format.fontSize / (amountTextField->fontSize() * shownScale);
    if (grow <= 1) return;
    const Vec2 size = ribbon->size();
    const Vec2 grown{std::min(size.x * grow, kSize), size.y * grow};
    ribbon->SetSize(grown);
    ribbon->SetAnchoredY(ribbon->anchoredPosition().y - (grown.y - size.y) / 2);
    kit::Resized(amountTextField, amountTextField->fontSize() * grow);
}

void ChestRewardVisual::BeginGiving() {
    Tweens::Kill(this);
    // A delivery that was carried, or is left from an earlier giving, is kept, since crediting
    // again would pay twice. A picture without content gets an empty one, so that delivery() has
    // something to return.
    if (!delivery_) delivery_ = HasContent() ? Services::rewardManager->Credit({rewardType, value_}) : RewardDelivery();
}

Task<> ChestRewardVisual::GiveQuickReward() {
    BeginGiving();
    return GiveQuickRewardInternal();
}

Task<> ChestRewardVisual::GiveHomeReward() {
    BeginGiving();
    return GiveHomeRewardInternal();
}

Task<> ChestRewardVisual::TurnIntoReward(float delay) {
    BeginGiving();
    co_await Tweens::Delay(this, delay);
    co_await TurnIntoRewardInternal();
}

Task<> ChestRewardVisual::GiveFloatingReward(float delay) {
    BeginGiving();
    // Its owner may hide the icon meanwhile, which would end a timed routine.
    co_await Tweens::Delay(this, delay);
    co_await GiveFloatingRewardInternal();
}

Task<> ChestRewardVisual::GiveFloatingRewardInternal() {
    constexpr float kRaise = 100;
    return Services::rewardManager->ShowFloating(delivery(), object().position(), kRaise, 0);
}

Task<> ChestRewardVisual::ShrinkAway() { return TweenUtils::DOScale(object(), scaleDownTDSO->data).SetTag(this); }

const PearlTileRewardReferences& RewardReferences() {
    static const PearlTileRewardReferences references = [] {
        PearlTileRewardReferences all;
        for (const RewardType type : EnumValues<RewardType>()) {
            all.chestRewardVisualPrefabs[type] = [type](Object& parent) { return BuildRewardVisual(parent, type); };
        }
        return all;
    }();
    return references;
}

Ref<ChestRewardVisual> InstantiateRewardVisual(Object& parent, Reward reward,
                                               const PearlTileRewardReferences& references) {
    return references.chestRewardVisualPrefabs.at(reward.reward).Instantiate(parent)->Init(reward.value);
}

Ref<ChestRewardVisual> InstantiateRewardVisual(Object& parent, const RewardDelivery& delivery,
                                               const PearlTileRewardReferences& references) {
    return references.chestRewardVisualPrefabs.at(delivery.reward().reward).Instantiate(parent)->Carry(delivery);
}

Object& RewardSlot(Object& parent, std::string name, float slot) {
    Object& place = parent.AddChild(std::move(name), Centered().Sized(ChestRewardVisual::kSize));
    // A slot of 120 gets scale 0.5, so its content is laid out as if it were 240 across.
    place.SetLocalScale(slot / ChestRewardVisual::kSize);
    return place;
}

Ref<ChestRewardVisual> InstantiateRewardVisualInSlot(Object& parent, Reward reward, float slot, float scale) {
    const auto icon = InstantiateRewardVisual(RewardSlot(parent, "Slot", slot), reward);
    icon->object().SetLocalScale(scale);
    icon->KeepAmountReadable(scale * slot / ChestRewardVisual::kSize);
    return icon;
}

}  // namespace kio
