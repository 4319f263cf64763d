/*
 * Builds and runs a side button whose bar lists the boosters that are running without limit. A
 * click goes through Toggle to Open or Close, and a change in the user's booster data goes through
 * OnBoostersChanged, which may fold the bar, hide the button or drop single icons. The open flag
 * decides which of these act, and the one-second timer is registered only while the bar is open.
 * The bar's tweens carry this component as their tag, so that Open and Close can finish what is
 * still moving before they start their own.
 */
#include "home/buttons/infinite_booster_button.h"

#include "core/localization/strings.h"
#include "core/time/timer_manager.h"
#include "core/tween/tween_utils.h"
#include "core/utils/rects.h"
#include "core/utils/texts.h"
#include "data/user/user.h"
#include "engine/canvas/camera.h"
#include "engine/canvas/masks.h"
#include "engine/input/input.h"
#include "ui/kit/kit.h"
#include "ui/sorters/horizontal_sorters.h"
#include "ui/sorters/vertical_sorters.h"

namespace kio {
namespace {

constexpr float kCloseGapSeconds = 0.5f;

UserInfiniteBoosterData& Boosters() { return User::cur().infiniteBoosterData; }

}  // namespace

void Home_InfiniteBoosterInfoButton::Start() {
    Boosters().OnInfiniteBoostersChanged.Add(this, &Home_InfiniteBoosterInfoButton::OnBoostersChanged);
    button->onClick.Add(this, &Home_InfiniteBoosterInfoButton::Toggle);
    ShowIfAnyRuns();
}

void Home_InfiniteBoosterInfoButton::Update() {
    if (!isOpen_ || !Input::pointerWentDown()) return;
    // Touches on the button itself are left to its click handler; folding here as well would let
    // the click that follows open the bar again.
    if (!rt->worldRect().Contains(ScreenToWorld(Input::pointerPosition()))) Close();
}

void Home_InfiniteBoosterInfoButton::Toggle() {
    if (isOpen_) {
        Close();
    } else {
        Open();
    }
}

void Home_InfiniteBoosterInfoButton::Open() {
    if (isOpen_ || !Boosters().HasAnyInfiniteBoosters()) return;
    isOpen_ = true;
    // A quick second tap can come while the bar still folds, so that tween is finished before the
    // bar is laid out anew.
    Tweens::Complete(this);
    barMask->SetActive(true);
    for (const Entry& entry : entries) entry.icon->SetActive(Boosters().HasInfiniteBooster(entry.booster));
    // Sorted before the next line reads the width, since the bar sizes itself to the icons shown.
    // A bar 500 wide then starts at x = -500 and slides in to 0.
    iconSorter->Sort(false);
    bar->SetAnchoredX(-bar->size().x);
    TweenUtils::DOAnchorPosX(bar, barOpenTD).SetTag(this);
    TimerManager::OneSecondStatic.Add(this, &Home_InfiniteBoosterInfoButton::ShowTimes);
    // Fills in the times at once, as the first tick may be up to a second away.
    ShowTimes();
}

Task<> Home_InfiniteBoosterInfoButton::Close() {
    // The flag drops before the fold begins, so a second call returns at once and does not wait
    // for the fold under way.
    if (!std::exchange(isOpen_, false)) co_return;
    // Also settles a bar that is still shrinking after an icon was dropped, so that the width used
    // for the fold is the final one.
    Tweens::Complete(this);
    TimerManager::OneSecondStatic.RemoveAll(this);
    co_await TweenUtils::DOAnchorPosX(bar, barCloseTD.EndingAt(-bar->size().x)).SetTag(this);
    barMask->SetActive(false);
}

Task<> Home_InfiniteBoosterInfoButton::OnBoostersChanged() {
    // Waits for the fold, because the next step makes the whole object inactive, bar included. If
    // the bar is already closed, there is nothing to wait for.
    if (!Boosters().HasAnyInfiniteBoosters()) co_await Close();
    ShowIfAnyRuns();
    if (isOpen_) DropEndedIcons();
}

void Home_InfiniteBoosterInfoButton::ShowIfAnyRuns() {
    object().SetActive(Boosters().HasAnyInfiniteBoosters());
    sorter->Sort(false);
}

void Home_InfiniteBoosterInfoButton::DropEndedIcons() {
    bool anyEnded = false;
    for (const Entry& entry : entries) {
        if (!entry.icon->activeSelf() || Boosters().HasInfiniteBooster(entry.booster)) continue;
        entry.icon->SetActive(false);
        anyEnded = true;
    }
    if (!anyEnded) return;

    // One index walks both lists, so place i has to belong to child i. Icons and bar move for the
    // same half second, which keeps the bar's end in step with its last icon.
    const std::vector<Ref<Object>> icons = Utils::GetChildren(*bar);
    const std::vector<float> places = iconSorter->GetContentLocalPos();
    for (std::size_t i = 0; i < icons.size(); ++i)
        Tweens::LocalMoveX(icons[i], places[i], kCloseGapSeconds).SetTag(this);
    TweenUtils::DOSizeDeltaX(bar, TweenDataFloat(iconSorter->GetWidth(), kCloseGapSeconds)).SetTag(this);
}

void Home_InfiniteBoosterInfoButton::ShowTimes() {
    for (const Entry& entry : entries) {
        // An icon hidden by Open or dropped since then has no time to show.
        if (!entry.icon->activeSelf()) continue;
        Strings::SetText(entry.timeField, Utils::ToStringGame(Boosters().GetInfiniteBoosterDuration(entry.booster)));
    }
}

Ref<Home_InfiniteBoosterInfoButton> BuildInfiniteBoosterInfoButton(VerticalSorter& column) {
    Object& root = column.object().AddChild("InfiniteBoosterInfo", AtTop(0).Sized(140, 150));
    const auto view = root.Add<Home_InfiniteBoosterInfoButton>();
    view->sorter = column;
    view->rt = root;
    view->barOpenTD = TweenDataFloat(0, 0.3f, Ease::OutCubic);
    view->barCloseTD = TweenDataFloat(0, 0.2f, Ease::InQuad);

    // The bar's left end stays under the button, and outside the mask.
    view->barMask = root.AddChild("BarMask", At(0, 0).Sized(800, 220).Pivoted(Edge::kLeft));
    view->barMask->Add<RectClip>();
    view->barMask->SetActive(false);
    view->bar = kit::Row(*view->barMask, "Bar", AtLeft(0, -2).Sized(600, 176).Pivoted(Edge::kLeft));
    view->iconSorter = view->bar->Add<HorizontalSorter2>();
    view->iconSorter->autoSizeRectTransform = true;
    // The bar begins at the button's centre, and the button reaches 70 to the right of it, half of
    // 140. A start of 80 therefore leaves the first icon 10 clear of the button.
    view->iconSorter->paddingStart = 80;
    view->iconSorter->paddingEnd = 24;

    for (const auto& [booster, sprite] : {std::pair{Booster::discard, "rewards/infDiscard"},
                                          {Booster::undo, "rewards/infUndo"},
                                          {Booster::shuffle, "rewards/infShuffle"}}) {
        Object& icon = view->bar->AddChild("Booster", AtLeft(0).Sized(210, 176));
        kit::Picture(icon, "Icon", sprite, At(0, 26).Sized(104));
        const auto time = kit::Resized(kit::Label(icon, "Time", TextStyle::Heading, At(0, -44).Sized(184, 46)), 34);
        view->entries.push_back({booster, icon, time});
    }

    // Added after the mask, so that it covers the end of the bar that lies beneath it.
    const auto button = kit::RoundButton(root, "InfiniteBoosterButton", ButtonLook::Purple, "ui/infinity", Fill());
    view->button = button;
    return view;
}

}  // namespace kio
