/*
 * Shows the current multiplier on a ribbon and, while doubled rewards run, the time left for them.
 * Init reads the user's data, hides or fills the badge and subscribes ShowTimeLeft to the
 * one-second tick. Once the time is up, ShowTimeLeft calls Init again, which settles what remains
 * to be shown. multiplier_ holds the value from the last Init, and the info box gets that same
 * value.
 */
#include "gameplay/flow/badges/multiplier_badge.h"

#include <fmt/core.h>

#include "core/localization/strings.h"
#include "core/time/timer_manager.h"
#include "core/utils/listeners.h"
#include "core/utils/rects.h"
#include "core/utils/texts.h"
#include "data/user/user.h"
#include "gameplay/board/menus/continue_button_double_reward_panel.h"
#include "gameplay/flow/badges/multiplier_visuals.h"
#include "ui/effects/spawn.h"
#include "ui/kit/kit.h"
#include "ui/sorters/vertical_sorters.h"

namespace kio {
namespace {

SafeInfiniteValue& DoubleRewards() { return User::cur().rewardMultiplierData.value; }

int CurrentMultiplier() { return UserRewardMultiplierData::GetMultiplier(DoubleRewards().IsActive()); }

}  // namespace

bool PreboostersPopup_RewardMultiplierBadge::ShouldShow() { return CurrentMultiplier() > 1; }

void PreboostersPopup_RewardMultiplierBadge::Start() {
    button->onClick.Add(this, &PreboostersPopup_RewardMultiplierBadge::ShowInfo);
}

// Hiding the badge also ends its countdown. Init is what subscribes again.
void PreboostersPopup_RewardMultiplierBadge::OnDisable() { TimerManager::OneSecondStatic.RemoveAll(this); }

Ref<PreboostersPopup_RewardMultiplierBadge> PreboostersPopup_RewardMultiplierBadge::Init() {
    // Init can run many times, also from the tick itself. Removing the old subscription first
    // keeps it to one.
    TimerManager::OneSecondStatic.RemoveAll(this);
    multiplier_ = CurrentMultiplier();
    object().SetActive(multiplier_ > 1);
    if (multiplier_ < 2) return this;

    Strings::SetTextViaKeyFormat(textField, "rewards_multiplier", fmt::format("<size=130%>{}</size>", multiplier_));
    // The multiplier can be above 1 without the doubling, and then the ribbon shows alone.
    timerPanel->SetActive(DoubleRewards().IsActive());
    if (timerPanel->activeSelf()) {
        // Running the listener at once fills in the time without waiting a second for the first
        // tick.
        Utils::AddListenerAndExecute(TimerManager::OneSecondStatic, this,
                                     &PreboostersPopup_RewardMultiplierBadge::ShowTimeLeft);
    }
    // Sorting waits until it is settled whether the countdown row is there.
    sorter->Sort(false);
    return this;
}

void PreboostersPopup_RewardMultiplierBadge::ShowTimeLeft() {
    const TimeSpan left = DoubleRewards().GetDurationLeft();
    if (left > TimeSpan::Zero()) return Strings::SetText(timeField, Utils::ToStringGame(left));
    // With the doubling over, Init works out the multiplier afresh: the badge either stays with a
    // lower number and no countdown, or hides.
    Init();
}

void PreboostersPopup_RewardMultiplierBadge::ShowInfo() const {
    SpawnAt(infoMessageBoxPrefab, object(), button->object().position())->Open(multiplier_, DoubleRewards().IsActive());
}

Ref<PreboostersPopup_RewardMultiplierBadge> BuildRewardMultiplierBadge(Object& parent) {
    Object& root = parent.AddChild("MultiplierBadge", AtBottom(28).Sized(600, 130));
    root.tag = kIgnoreLayoutTag;
    const auto view = root.Add<PreboostersPopup_RewardMultiplierBadge>();
    // A canvas of its own lets the challenge tutorial raise the badge above its dimmer.
    view->canvas = root.Add<Canvas>();
    // Tucked in behind the ribbon, while the countdown on it lies in front.
    Object& board = kit::Picture(root, "Board", "ui/plank", At(0, -68).Sized(380, 150))->object();
    board.SetActive(false);

    Object& column = root.AddChild("Rows", AtTop(0).Pivoted(Edge::kTop).Sized(600, 0));
    const auto ribbon =
        kit::Ribbon(column, "Ribbon", Centered().Pivoted(Edge::kTop).Sized(600, 136), {}, ButtonLook::Gold);
    view->textField = kit::Resized(ribbon.label, 50);
    view->button = kit::MakeButton(*ribbon.root);
    const auto timer = kit::Pill(column, "Countdown", Centered().Sized(300, 60), "rewards/doubleRewards");
    timer.root->Add<Gameplay_ContinueButtonDoubleRewardPanel>()->back = board;
    view->timerPanel = timer.root;
    view->timeField = timer.label;

    const auto sorter = column.Add<VerticalSorter>();
    sorter->autoSizeRectTransform = true;
    // The negative spacing lets the countdown overlap the ribbon: rows of 136 and 60 take up 136 -
    // 16 + 60 = 180.
    sorter->spacing = -16;
    view->sorter = sorter;
    view->infoMessageBoxPrefab = BuildMultiplierInfo;
    return view;
}

}  // namespace kio
