/*
 * Fills and animates the panel's reward cells and chest bars, and builds both. A reward cell is an
 * empty frame until Init creates the visual inside it, so its amount can be read or changed only
 * after that. A chest bar is given the progress from before the win and moves up by one step in
 * IncreaseBar.
 */
#include "gameplay/flow/win/win_panel_rows.h"

#include <fmt/core.h>

#include "core/tween/tween_utils.h"
#include "gameplay/flow/win/celebration.h"
#include "home/rewards/visuals/chest_reward_visual.h"
#include "ui/kit/kit.h"
#include "ui/widgets/ui_bar.h"

namespace kio {
namespace {

constexpr Placement kVisualPlace = At(0, 28).Sized(185);
constexpr float kVisualScale = 1.2f;
/// Above the cell's glow, plate and twinkles.
constexpr int kVisualIndex = 3;

}  // namespace

Ref<Text> GameWinPanel_RewardVisual::amountTextField() const { return rewardVisual_->amountTextField; }

Ref<GameWinPanel_RewardVisual> GameWinPanel_RewardVisual::Init(RewardType reward, int amount, int bonusAmount) {
    rewardVisual_ = InstantiateRewardVisual(object(), Reward{reward, amount}, *rewardReferences);
    // Set before SetAmount writes the text, so that a single booster still shows its 1.
    rewardVisual_->hideValueIf1 = false;
    rewardVisual_->object().Place(kVisualPlace);
    rewardVisual_->object().SetLocalScale(kVisualScale);
    rewardVisual_->object().SetSiblingIndex(kVisualIndex);
    // SetAmount reads the bonus, so it is stored first.
    bonusAmount_ = bonusAmount;
    SetAmount(amount);
    return this;
}

void GameWinPanel_RewardVisual::SetAmount(int value) const {
    // Writes the text afresh each time, or repeated calls would pile up suffixes. With a bonus of
    // 20, a text of "50" becomes "50<#5AFF4C>+20".
    rewardVisual_->Init(value);
    const Ref<Text> field = amountTextField();
    if (bonusAmount_ > 0) field->SetText(fmt::format("{}<#5AFF4C>+{}", field->text(), bonusAmount_));
}

void GameWinPanel_RewardVisual::PopIn(int place) const {
    const float delay = popInTD.delay + static_cast<float>(place) * popInDelayBetween;
    // Ends at the scale the cell has now, which keeps any fitting done by the row's sorter. Call
    // it after the sort and not during a pop-in, or a half-grown scale becomes the final one. With
    // the built values, places 0, 1 and 2 wait 0.55, 0.69 and 0.83 s.
    TweenUtils::DOScale(object(), popInTD.EndingAt(object().localScale().x).Delayed(delay));
}

void GameWinPanel_LevelChest::Init(int progress, int max) {
    if (progress < 0) return object().SetActive(false);
    progress_ = progress;
    bar->Init(progress, max);
}

Task<> GameWinPanel_LevelChest::IncreaseBar() {
    // The shake is not awaited and runs beside the bar. `progress_` moves on only once the bar has
    // arrived, so overlapping calls would aim at the same value.
    TweenUtils::DORotateZ(chestIcon, chestIconShakeTD).SetLoops(2);
    co_await bar->ChangeValue(progress_ + 1);
    ++progress_;
}

Ref<GameWinPanel_RewardVisual> BuildWinRewardVisual(Object& parent) {
    Object& root = parent.AddChild("Reward", Centered().Sized(260, 250));
    const auto view = root.Add<GameWinPanel_RewardVisual>();
    kit::Glow(root, Centered().Sized(430), Theme::kLightGold.WithAlpha(0.55f));
    kit::Rays(root, Centered().Sized(360), Theme::kIvory.WithAlpha(0.5f));
    BuildTwinkles(root, 120, 3);
    view->rewardReferences = &RewardReferences();
    view->popInTD = TweenDataFloat(1, 0.4f, Ease::OutBack).StartingAt(0).Delayed(0.55f).Overshooting(2.6f);
    return view;
}

Ref<GameWinPanel_LevelChest> BuildWinChestBar(Object& parent, std::string name, std::string_view key,
                                              std::string_view chestSprite, ButtonLook look) {
    Object& root = kit::Row(parent, std::move(name), Centered().Sized(800, 150));
    const auto view = root.Add<GameWinPanel_LevelChest>();
    kit::Label(root, "Name", TextStyle::Small, At(-70, 40).Sized(560, 48), key);
    view->bar = kit::Bar(root, "Bar", At(-70, -17).Sized(590, 62), look);
    view->chestIcon = kit::Picture(root, "Chest", chestSprite, AtRight(95, 12).Sized(165))->object();
    // The curve scales the angle of 10, so each 0.3 s loop swings to 10, then to -10, and ends
    // upright at 0.
    const Curve swing{{0, 0}, {0.25f, 1}, {0.75f, -1}, {1, 0}};
    view->chestIconShakeTD = TweenDataFloat(10, 0.3f).StartingAt(0).EasedBy(swing);
    return view;
}

}  // namespace kio
