/*
 * Lays out, opens and hides the message bubbles. The derived boxes first fill in their content,
 * let their sorters arrange it and, where a frame is given, shift it sideways into that frame;
 * then they call the base Open, which plays the sound and scales the box in. A later press
 * deactivates the object, and OnDisable turns that into destruction unless destroyOnHide is off.
 */
#include "ui/message_boxes/message_boxes.h"

#include "core/audio/audio_manager.h"
#include "core/localization/strings.h"
#include "core/tween/tween_utils.h"
#include "core/utils/rects.h"
#include "data/rewards/reward.h"
#include "engine/input/input.h"
#include "home/rewards/visuals/chest_reward_visual.h"
#include "ui/kit/kit.h"
#include "ui/sorters/grid_sorters.h"
#include "ui/sorters/horizontal_sorters.h"
#include "ui/sorters/vertical_sorters.h"
#include "ui/text_effects/text_auto_resize.h"

namespace kio {
namespace {

constexpr float kRewardIconSize = 100;
/// Keeps the amount readable on so small an icon.
constexpr float kAmountEnlargement = 1.45f;

void ShiftInWorld(Object& object, float x) { object.SetPosition(object.position() + Vec3{x, 0}); }

}  // namespace

Ref<MessageBoxBase> MessageBoxBase::Open() {
    AudioManagerExtension::Play(openAudio);
    object().SetActive(true);
    // Remembered for Update, which ignores a press in this same frame.
    openedInFrame_ = Time::frame();
    TweenUtils::DOScale(object(), scaleUpTDSO->data).SetTag(this);
    return this;
}

void MessageBoxBase::Update() {
    // A quick tap may press and release within one frame, and must not hide the box that it opened.
    if (Input::pointerWentDown() && Time::frame() != openedInFrame_) object().SetActive(false);
}

void MessageBoxBase::OnDisable() {
    if (destroyOnHide) DestroyObject();
}

Ref<SimpleMessageBox> SimpleMessageBox::Init(std::string text, const Object& frame) {
    textField->SetTextViaText(std::move(text));
    LayOut(frame);
    // Layout comes first, because Open starts a tween of the scale, and LayOut measures and shifts
    // in world space.
    Open();
    return this;
}

Ref<SimpleMessageBox> SimpleMessageBox::InitTest(std::string text, const Object& frame) {
    textField->SetText(std::move(text));
    LayOut(frame);
    return this;
}

void MessageBoxBase::PointUpAt(Vec3 tip) {
    Object& root = object();
    // With the pivot on the upper edge, the box hangs down from its position.
    root.SetPivot(Edge::kTop);
    root.SetPosition(tip);
    if (!tail) return;
    // Turned over about its middle, the tail overlaps the upper edge as far as it overlapped the lower one.
    const float overlap = tail->anchoredPosition().y;
    const float height = tail->size().y;
    tail->SetAnchors(Edge::kTop, Edge::kTop);
    tail->SetPivot(Edge::kCenter);
    // A tail 40 high that overlapped by 16 gets its centre 4 above the upper edge, and so spans
    // from 16 below that edge to 24 above it.
    tail->SetAnchoredPosition({0, height / 2 - overlap});
    tail->SetLocalScale({1, -1});
    // Measured in the world once the tail is in place, so any scale of the box is included. The
    // box then drops by this much, which brings the end of the tail to `tip`.
    const float reach = tail->worldRect().yMax() - root.position().y;
    root.SetPosition({tip.x, tip.y - reach, tip.z});
}

void SimpleMessageBox::LayOut(const Object& frame) {
    verticalSorter->Sort(false);
    horizontalSorter->Sort(false);
    // The minimum is applied after sorting, which sets the size, and before fitting, which depends
    // on it.
    if (object().size().x < minWidth) object().SetSize({minWidth, object().size().y});
    const float offset = Utils::FitIntoFrame(object(), frame);
    ShiftInWorld(*body, offset);
    // Only the body and the text move. The root and its tail stay, so the bubble still points at
    // the same spot.
    ShiftInWorld(*textArea, offset);
}

Ref<RewardMessageBox> RewardMessageBox::Open(std::span<const Reward> rewards, const Object& frame) {
    for (const Reward& reward : rewards) {
        Object& cell = sorter->object().AddChild("Cell", Centered().Sized(kRewardIconSize));
        const auto icon = InstantiateRewardVisual(cell, reward);
        // Scales the visual from its own design size down to the cell.
        icon->object().SetLocalScale(kRewardIconSize / ChestRewardVisual::kSize);
        icon->ribbon->SetLocalScale(kAmountEnlargement);
        content.push_back(cell);
    }
    sorter->Sort(false);
    const float offset = Utils::FitIntoFrame(object(), frame);
    ShiftInWorld(*body, offset);
    // The cells are not children of the body, so each is shifted by the same offset to stay over
    // it.
    for (const Ref<Object>& icon : content) ShiftInWorld(*icon, offset);
    Open();
    return this;
}

void RewardMultiplier_RewardVisualBase::Init(int multiplier) {
    const bool shown = ShouldShow();
    object().SetActive(shown);
    if (shown) textField->SetText("x" + std::to_string(multiplier));
}

Ref<RewardMultiplierInfoMessageBox> RewardMultiplierInfoMessageBox::Open(int multiplier, bool isTimed) {
    Strings::SetTextViaKeyFormat(textField, isTimed ? "double_reward_info_timed" : "double_reward_info", multiplier);
    for (const auto& visual : rewardMultiplierVisuals) visual->Init(multiplier);
    // Init has settled by now which visuals are active, so the sort comes after it.
    visualsSorter->Sort(false);
    Open();
    return this;
}

}  // namespace kio
