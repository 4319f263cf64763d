/*
 * Lets the player watch an ad for extra coins, with a factor picked by an arrow that sweeps over a
 * gauge. Init sets the amount and Begin starts the sweep; a tap stops it, and the factor current
 * at that moment decides the reward once the ad has paid out. UpdateTimer runs each second beside
 * this and switches the button's skin when the ad's cooldown starts or ends.
 */
#include "gameplay/flow/win/rewarded_button.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "core/localization/strings.h"
#include "core/services/services.h"
#include "core/time/timer_manager.h"
#include "core/tween/tween_utils.h"
#include "core/utils/listeners.h"
#include "core/utils/texts.h"
#include "engine/assets/assets.h"
#include "gameplay/flow/win/win_panel_rows.h"
#include "home/rewards/reward_manager.h"
#include "platform/time/clock.h"
#include "services/ads/ad_manager.h"
#include "services/analytics/analytics_manager.h"
#include "ui/effects/coin_flight.h"
#include "ui/effects/spawn.h"
#include "ui/kit/effects.h"
#include "ui/kit/kit.h"
#include "ui/popups/popup_manager.h"
#include "ui/sorters/sorter.h"
#include "ui/widgets/ui_skin.h"

namespace kio {
namespace {

constexpr int kSlots = GameWinPanel_RewardedButton::rewardedMultiplyCounts.size();

void BuildGauge(GameWinPanel_RewardedButton& view, Object& root) {
    constexpr float kPitch = 144;
    constexpr ButtonLook kLooks[] = {ButtonLook::Blue, ButtonLook::Purple, ButtonLook::Coral, ButtonLook::Purple,
                                     ButtonLook::Blue};
    Object& gauge = kit::Picture(root, "Gauge", "ui/plank", AtTop(102).Sized(kSlots * kPitch + 50, 132))->object();
    for (int i = 0; i < kSlots; ++i) {
        const auto cell = kit::Picture(gauge, "Factor", Theme::SpriteOf("button", kLooks[i]),
                                       InRow(i, kSlots, kPitch, 6).Sized(146, 100));
        cell->SetBorderScale(0.55f);
        const auto label = kit::TextLabel(cell->object(), "Value", TextStyle::Number, At(0, 6).Sized(132, 80),
                                          fmt::format("x{}", view.rewardedMultiplyCounts[i]));
        view.multiperTexts.push_back(kit::Dressed(kit::Resized(label, 42), kLooks[i]));
    }
    view.multiplierArrow = kit::Picture(gauge, "Arrow", "ui/arrow", AtTop(-8).Sized(88))->object();
    // Half the width of all cells, so that the arrow's sweep covers the same equal slots by which
    // MoveArrow picks a factor.
    view.multiplierArrowXMax = kSlots * kPitch / 2;
    view.multiplierTextActiveScale = 54;
    view.multiplierTextInactiveScale = 42;
}

}  // namespace

void GameWinPanel_RewardedButton::Start() {
    button->onClick.Add(this, &GameWinPanel_RewardedButton::OnClick);
    Utils::AddListenerAndExecute(Services::timer->OneSecond, this, &GameWinPanel_RewardedButton::UpdateTimer);
}

void GameWinPanel_RewardedButton::Init(int coinAmount, Ref<GameWinPanel_RewardVisual> rewardVisual) {
    coinAmount_ = coinAmount;
    rewardVisual_ = rewardVisual;
    SetMultiplier(rewardedMultiplyCounts[0]);
    multiplierArrow->SetActive(false);
}

void GameWinPanel_RewardedButton::Begin() {
    multiplierArrow->SetActive(true);
    // Needed here because MoveArrow returns early while the factor is still the one Init set, and
    // would leave the first slot's label unlit.
    SetMultiplierTexts(0);
    TweenUtils::To(this, &GameWinPanel_RewardedButton::MoveArrow, multiplierMoveTD)
        .SetLoops(kEndless, LoopType::Yoyo)
        .SetTag(multiplierArrow);
}

int GameWinPanel_RewardedButton::GetExtraAmount() const {
    // Rounds down to whole coins: 1.5 times 25 is 37.5, and 37 are given.
    return static_cast<int>(std::floor(rewardMultiplierCur_ * static_cast<float>(coinAmount_)));
}

void GameWinPanel_RewardedButton::MoveArrow(float along) {
    multiplierArrow->SetAnchoredX((2 * along - 1) * multiplierArrowXMax);
    // With five slots, 0.5 falls in slot 2. At the far end 1 * 5 gives 5, which the clamp brings
    // back to 4.
    const int slot = std::clamp(static_cast<int>(along * kSlots), 0, kSlots - 1);
    // The tween calls this on each step, so text is set only when the factor changes. Neighbouring
    // slots need different factors for the highlight to move.
    if (rewardedMultiplyCounts[slot] == rewardMultiplierCur_) return;
    SetMultiplier(rewardedMultiplyCounts[slot]);
    SetMultiplierTexts(slot);
}

void GameWinPanel_RewardedButton::SetMultiplier(float multiplier) {
    rewardMultiplierCur_ = multiplier;
    Strings::SetTextViaKeyFormat(buttonTextField, "get_reward_multiple", multiplier);
}

void GameWinPanel_RewardedButton::SetMultiplierTexts(int curActiveIndex) const {
    for (int index = 0; const Ref<Text>& label : multiperTexts) {
        const bool active = index++ == curActiveIndex;
        label->SetColor(active ? multiplierTextActiveColor : multiplierTextInactiveColor);
        label->SetFontSize(active ? multiplierTextActiveScale : multiplierTextInactiveScale);
    }
}

Task<> GameWinPanel_RewardedButton::OnClick() {
    if (!Services::adManager->isRewardedReady() || !canShow_) co_return;
    // Stops the arrow before the ad, so the factor cannot change while it plays. The tag set in
    // Begin is what finds the tween.
    Tweens::Kill(multiplierArrow);
    button->SetInteractable(false);
    if (co_await Services::adManager->ShowRewardedAsync()) co_await OnRewardedWatched();
}

Task<> GameWinPanel_RewardedButton::OnRewardedWatched() {
    AnalyticsManager::LogFirebaseEventWithLevel("c_RewardedLevelEnd", 1);
    AnalyticsManager::LogPellucorEventWithLevel("c_Rewarded_LevelEnd3xCoins");
    AnalyticsManager::LogCrashlytics("Game win giving 3x reward");
    const int extra = GetExtraAmount();
    // Given before the check and the animation below, so the coins do not depend on the panel
    // still being there; the flight only displays them.
    Services::rewardManager->GiveContentAndAddHomeStartReward(RewardType::coin, extra);
    // The panel may have been left before the ad paid out.
    if (!button) co_return;

    co_await TweenUtils::DOScale(object(), scaleDownTD).OnUpdate(this, [this] { parentSorter->Sort(false); });
    // The coins hang on the popup canvas, as anything under this object would be scaled down to 0
    // with it.
    SpawnAt(goldFxPrefab, Services::popupManager->canvas->object(), object().position())
        ->CreateGoldFxCustom(rewardVisual_->object().position(), extra,
                             Bind(this, &GameWinPanel_RewardedButton::CountUp));
    UpdateTimer();
}

void GameWinPanel_RewardedButton::CountUp(int share) {
    coinsFlown_ += share;
    rewardVisual_->SetAmount(coinAmount_ + coinsFlown_);
    Object& coins = rewardVisual_->object();
    // Ends a pulse still running, so that the next one starts from the resting size and hits in
    // quick succession do not add up.
    Tweens::Complete(&coins);
    TweenUtils::DOScale(coins, coinScaleOnRewardedGoldFxHit);
}

void GameWinPanel_RewardedButton::UpdateTimer() {
    const AdManager& ads = *Services::adManager;
    const TimeSpan remaining = ads.rewardedCap() - (Clock::Now() - ads.lastRewardedShowTime.Value());
    const bool coolingDown = remaining > TimeSpan::Zero();
    if (coolingDown)
        Strings::SetText(timeValue, Strings::Get("next_in") + Utils::ToStringGameUniform(remaining, false));
    // canShow_ is the opposite of coolingDown when nothing has changed, and then the skin is left
    // alone.
    if (canShow_ != coolingDown) return;
    canShow_ = !coolingDown;
    skin->Init(coolingDown ? kCoolingDown : button->interactable() ? kReady : kUsed);
}

Ref<GameWinPanel_RewardedButton> BuildWinRewardedButton(Object& parent, Ref<Sorter> parentSorter) {
    Object& root = parent.AddChild("Multiplier", Centered().Sized(960, 322));
    const auto view = root.Add<GameWinPanel_RewardedButton>();
    BuildGauge(*view, root);
    view->button = kit::AdButton(root, "MultiplierButton", AtBottom(75).Sized(560, 150));
    view->buttonTextField = view->button->textField;
    Object& label = view->buttonTextField->object();
    view->timeValue = kit::Label(view->button->object(), "Countdown", TextStyle::Number, label.placement());
    kit::Dressed(view->timeValue, ButtonLook::Grey);

    const Sprite& grey = view->button->disabledSprite;
    view->skin = root.Add<UISkin>();
    // The three entries go by skin state: the middle one greys the button and swaps its label for
    // the countdown, the last greys it but keeps the label.
    view->skin->images = {{view->button->image(), {view->button->originalSprite, grey, grey}}};
    view->skin->objectEnables = {{label, {true, false, true}}, {view->timeValue->object(), {false, true, false}}};

    view->parentSorter = parentSorter;
    view->goldFxPrefab = BuildCoinFlight;
    // One sweep takes 1.1 seconds and runs from 0 to 1, the range that MoveArrow expects; the sine
    // ease slows it at the ends.
    view->multiplierMoveTD = TweenDataFloat(1, 1.1f, Ease::InOutSine).StartingAt(0);
    view->scaleDownTD = TweenDataFloat(0, 0.3f, Ease::InQuad);
    view->coinScaleOnRewardedGoldFxHit = TweenDataFloat(1.25f, 0.2f).Reversed();
    return view;
}

}  // namespace kio
