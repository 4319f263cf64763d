/*
 * Shows the win streak as a page of six steps. Open reads the user's progress, has InitBars fill
 * the numbers and bars through the two static page helpers, then sets the hint and slides the
 * strip in. The builder creates and wires the parts, while the streak's values come with Open, so
 * a new streak shows at the next call.
 */
#include "gameplay/flow/preboosters/panels/path_of_success_panel.h"

#include <string>

#include "core/localization/strings.h"
#include "core/tween/tween_utils.h"
#include "data/rules/streak_rules.h"
#include "data/user/user.h"
#include "ui/images/sliced_filled_image.h"
#include "ui/kit/kit.h"
#include "ui/text_effects/text_colors.h"

namespace kio {

bool PreboostersPopup_PathOfSuccess::CanShow() { return Rules::pathOfSuccessRules->canShow(); }

int PreboostersPopup_PathOfSuccess::FirstStepOfPage(int streak) {
    // Floored, so that a streak of 0 gives -5 before the clamp, and 6 still stands on the first page.
    const int page = streak >= 1 ? (streak - 1) / kStepsPerPage : -1;
    // A streak of 7 gives page 1 and first step 7; 12 still gives 7, and 13 moves on to 13.
    return std::max(1, kStepsPerPage * page + 1);
}

int PreboostersPopup_PathOfSuccess::FilledBars(int streak) {
    if (streak <= 0) return -1;
    // A full page shows its last bar empty: the chest at its end is the next page's start.
    const int onPage = streak % kStepsPerPage;
    // A streak of 8 fills two bars; 6 and 12 fill five.
    return onPage == 0 ? kStepsPerPage - 1 : onPage;
}

void PreboostersPopup_PathOfSuccess::Open(Ref<Popup> popup) {
    popup_ = popup;
    object().SetActive(true);
    InitBars();
    const UserPathOfSuccessProgress& prog = User::cur().pathOfSuccessProgress;
    Strings::SetTextViaKeyFormat(maxStreakText, "path_of_success_max_streak", prog.GetMaxStreak());
    // The raw value is tested, not the clamped one of InitBars; a negative remainder cannot be 2,
    // so a value below 0 gives no reminder. A value of 5 does, as the sixth step is a chest.
    const bool isWinReminder = IsWinReminder(prog.value);
    Strings::SetTextViaKey(infoTextField,
                           isWinReminder ? "path_of_success_info_win_reminder" : "path_of_success_info_normal");
    infoTextColorFx->SetEnabled(isWinReminder);
    // SlideIn does not stop an earlier slide of rt, and two at once would both move the strip.
    Tweens::Kill(rt);
    SlideIn(popup);
    const bool starEventOn = Rules::starEventRules->CanShow();
    for (const Ref<Object>& icon : starEventIcons) icon->SetActive(starEventOn);
}

void PreboostersPopup_PathOfSuccess::InitBars() {
    // A value below 0 shows as 0: steps 1 to 6 with no bar full.
    const int streak = std::max(0, User::cur().pathOfSuccessProgress.value);
    const int first = FirstStepOfPage(streak);
    for (std::size_t i = 0; i < levelTexts.size(); ++i) {
        Strings::SetTextViaText(levelTexts[i], std::to_string(first + static_cast<int>(i)));
    }
    const int filled = FilledBars(streak);
    for (std::size_t i = 0; i < barFills.size(); ++i) {
        barFills[i]->SetFillAmount(static_cast<int>(i) < filled ? 1.f : 0.f);
    }
}

Ref<PreboostersPopup_PathOfSuccess> BuildPathOfSuccessPanel(Object& parent) {
    Object& strip = kit::Panel(parent, "PathOfSuccessPanel", AtBottom(-200).Sized(900, 290), "ui/panel_gold");
    const auto view = strip.Add<PreboostersPopup_PathOfSuccess>();
    view->rt = strip;
    view->showTD = TweenDataFloat(185, 0.45f, Ease::OutBack).Delayed(0.15f);
    view->hideTD = TweenDataFloat(-200, 0.25f, Ease::InCubic);

    kit::Picture(strip, "Trophy", "ui/trophy", AtTopLeft(82, 78).Sized(110));
    view->starEventIcons.push_back(kit::Picture(strip, "Star", "ui/star", AtTopRight(76, 70).Sized(86))->object());
    view->maxStreakText =
        kit::Resized(kit::Label(strip, "MaxStreak", TextStyle::Heading, AtTop(62).Sized(560, 64)), 44);

    for (int i = 0; i < PreboostersPopup_PathOfSuccess::kStepsPerPage; ++i) {
        const Placement step = InRow(i, PreboostersPopup_PathOfSuccess::kStepsPerPage, 128, 6);
        // Indices 2 and 5 are the chests, in line with IsWinReminder: a streak of 2 or 5 is one
        // win short of one.
        const bool isChest = i % 3 == 2;
        const auto bar =
            kit::PlainBar(strip, "Step", step.Sized(116, 44), isChest ? ButtonLook::Gold : ButtonLook::Green);
        view->barFills.push_back(bar);
        // The number hangs on the bar's parent, which makes it a sibling of the fill and not part
        // of it.
        view->levelTexts.push_back(kit::Resized(
            kit::Label(*bar->object().parent(), "Number", TextStyle::Number, Centered().Sized(100, 44)), 32));
    }
    view->infoTextField = kit::Resized(kit::Label(strip, "Info", TextStyle::Body, AtBottom(76).Sized(780, 64)), 36);
    const auto fx = view->infoTextField->object().Add<LegendaryColor>();
    fx->gradient = {{0, Theme::kCoral}, {0.5f, Theme::kBrown}, {1, Theme::kCoral}};
    view->infoTextColorFx = fx;
    return view;
}

}  // namespace kio
