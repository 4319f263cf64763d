/*
 * Plays the player's climb on the win panel, one page of the ladder at a time. The calls build on
 * each other: Init turns the streak into a page and a step index, IncreaseBar fills the bar at
 * that index, and OpenChest acts if the index is a chest step, then shows a star if one is
 * waiting. They share curIndex_, where -1 means no step. The builder at the end creates the
 * widgets that these methods index.
 */
#include "events/streak/win_streak_ladder.h"

#include <string>

#include "core/audio/audio_manager.h"
#include "core/localization/strings.h"
#include "core/tween/tween_utils.h"
#include "data/rules/streak_rules.h"
#include "engine/engine.h"
#include "events/path/path_of_success.h"
#include "events/star/star_popups.h"
#include "ui/images/sliced_filled_image.h"
#include "ui/kit/effects.h"
#include "ui/kit/kit.h"

namespace kio {

int Gameplay_PathOfSuccess::FirstStep(int streak) {
    // Floored: a streak of 0 gives the page before the first.
    const int page = streak >= 1 ? (streak - 1) / kStepsPerPage : -1;
    // Streak 6 is on page 0, which starts at step 1; streak 7 is on page 1, which starts at step
    // 7.
    return kStepsPerPage * page + 1;
}

int Gameplay_PathOfSuccess::StepIndex(int streak) {
    if (streak <= 0) return -1;
    const int onPage = streak % kStepsPerPage;
    // The last step of a page leaves no remainder and is mapped by hand: streak 6 gives 5, while
    // streak 8 leaves 2 and gives 1.
    return onPage == 0 ? kStepsPerPage - 1 : onPage - 1;
}

void Gameplay_PathOfSuccess::Start() {
    const bool starEventOn = Rules::starEventRules->CanShow();
    for (const Ref<Object>& icon : starEventIcons) icon->SetActive(starEventOn);
}

void Gameplay_PathOfSuccess::Init(int curValue, int rewardAmount) {
    rewardAmount_ = rewardAmount;
    object().SetActive(true);
    const int first = FirstStep(curValue);
    for (std::size_t i = 0; i < levelTexts.size(); ++i) {
        Strings::SetTextViaText(levelTexts[i], std::to_string(first + static_cast<int>(i)));
    }
    curIndex_ = StepIndex(curValue);
    // The current step starts empty because IncreaseBar fills it. A streak of 9 labels the page 7
    // to 12, fills bars 0 and 1 and leaves bar 2 to the animation; an index of -1 leaves every bar
    // empty.
    for (std::size_t i = 0; i < barFills.size(); ++i) {
        barFills[i]->SetFillAmount(static_cast<int>(i) < curIndex_ ? 1.f : 0.f);
    }
}

Task<> Gameplay_PathOfSuccess::IncreaseBar() {
    if (curIndex_ < 0 || curIndex_ >= static_cast<int>(barFills.size())) co_return;
    AudioManagerExtension::Play(barMoveAudio);
    const Ref<SlicedFilledImage> fill = barFills[static_cast<std::size_t>(curIndex_)];
    co_await TweenUtils::To(fill, [fill](float amount) { fill->SetFillAmount(amount); }, barFillTD);
}

Task<> Gameplay_PathOfSuccess::OpenChest() {
    if (!IsChestGoingToOpen()) co_return;
    // The check above lets through only 2 and 5, so two chest pictures are enough.
    const Ref<Image> chest = chestIcons.at(curIndex_ == 2 ? 0 : 1);
    co_await chestOpenerPrefab.Instantiate()->Open(rewardAmount_, chest->object());
    // The star came with the win, and only while the event could show.
    if (std::optional<StarEventStep> star = StarEvent::TakeShownStep()) {
        co_await starPopupPrefab.Instantiate()->OpenAndIncreaseAsync(std::move(*star));
    }
}

Ref<Gameplay_PathOfSuccess> BuildWinStreakLadder(Object& area) {
    Object& ladder = area.AddChild("PathOfSuccess", Fill());
    const auto view = ladder.Add<Gameplay_PathOfSuccess>();
    view->barFillTD = TweenDataFloat(1, 0.5f, Ease::OutCubic).StartingAt(0);
    Object& back = kit::Row(ladder, "Back", Centered().Sized(940, 166));
    kit::Resized(kit::Label(back, "Title", TextStyle::Body, AtTop(34).Sized(600, 44), "path_of_success_title"), 34);
    for (int i = 0; i < Gameplay_PathOfSuccess::kStepsPerPage; ++i) {
        const Placement step = InRow(i, Gameplay_PathOfSuccess::kStepsPerPage, 146, -22);
        // Gives the chests to steps 2 and 5. IsChestGoingToOpen and the picture choice in
        // OpenChest spell out the same indices, so the three must change together.
        const bool isChest = i % 3 == 2;
        const auto bar =
            kit::PlainBar(back, "Step", step.Sized(136, 50), isChest ? ButtonLook::Gold : ButtonLook::Green);
        view->barFills.push_back(bar);
        // A chest step keeps its right end for the chest.
        const Placement number = isChest ? At(-22, 0).Sized(80, 46) : Centered().Sized(110, 46);
        view->levelTexts.push_back(
            kit::Resized(kit::Label(*bar->object().parent(), "Number", TextStyle::Number, number), 32));
        if (isChest)
            view->chestIcons.push_back(kit::Picture(back, "Chest", "rewards/chest_level", step.Moved(44, 6).Sized(74)));
    }
    view->starEventIcons.push_back(kit::Picture(back, "Star", "ui/star", AtTopRight(50, 34).Sized(56))->object());
    view->barMoveAudio = LoadClip("ui/pop");
    view->chestOpenerPrefab = BuildPathOfSuccessChestOpener;
    view->starPopupPrefab = BuildStarEventPopup;
    return view;
}

}  // namespace kio
