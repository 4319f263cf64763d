/*
 * Runs the daily calendar: one month of day buttons, arrows between months, a flower bar for the
 * wins and a play button for the chosen day. Init fixes the present date and the range of months,
 * and ShowMonth repeats the later steps for another month. Both choose the selected day first,
 * since the play button and the day cells are drawn from it. A click on a day changes only the
 * selection and the play button. Playing starts today's level directly and an earlier day's after
 * a rewarded ad, with the date passed on through LevelSelection.
 */
#include "home/calendar/daily_panel.h"

#include <algorithm>

#include "core/designer/sprite_tables.h"
#include "core/localization/strings.h"
#include "core/services/services.h"
#include "core/utils/collections.h"
#include "data/levels/level_selection.h"
#include "data/rules/general_rules.h"
#include "data/user/user.h"
#include "engine/canvas/image.h"
#include "engine/text/text.h"
#include "gameplay/board/levels/level_loader.h"
#include "platform/time/clock.h"
#include "services/ads/ad_manager.h"
#include "ui/buttons/juicy_button.h"
#include "ui/images/sliced_filled_image.h"
#include "ui/loading/block_input.h"
#include "ui/offers/more_lives_popup.h"
#include "ui/popups/popup_manager.h"
#include "ui/widgets/ui_skin.h"

namespace kio {

// A day

void Home_DailyPanel_DayButton::Start() {
    button->onClick.Add(this, [this] {
        if (clickCallback) clickCallback(this);
    });
}

// Called again on the same cell whenever a month is shown, so it replaces the day, the callback
// and the state together. The click listener from Start stays and reads the current callback.
Ref<Home_DailyPanel_DayButton> Home_DailyPanel_DayButton::Init(
    State state, int day, std::function<void(Ref<Home_DailyPanel_DayButton>)> callback) {
    day_ = day;
    clickCallback = std::move(callback);
    dayTextField->SetText(std::to_string(day));
    SetState(state);
    return this;
}

void Home_DailyPanel_DayButton::SetState(State state) {
    // A selected day stays clickable; OnDayClicked ignores a click on it.
    button->SetInteractable(state != State::Completed && state != State::Future);
    // The state's number is the index of the look, so the skin's looks have to follow the order of
    // the enum.
    skin->Init(static_cast<int>(state));
}

// The month

float FlowerBarFill(int won, int midPoint, int days) {
    constexpr float kHalf = 0.5f;
    // Each half of the bar has its own scale, so the middle flower sits at the centre wherever its
    // win count lies. With a middle of 10 and 30 days, 5 wins give 5 / 10 * 0.5 = 0.25.
    if (won < midPoint) return midPoint > 0 ? static_cast<float>(won) / static_cast<float>(midPoint) * kHalf : kHalf;
    // With the same numbers, 20 wins give 10 / 20 * 0.5 + 0.5 = 0.75. This line is reached only if
    // won is at least midPoint and below days, so the divisor is at least 1.
    if (won < days) return static_cast<float>(won - midPoint) / static_cast<float>(days - midPoint) * kHalf + kHalf;
    return 1;
}

void Home_DailyPanel::Start() {
    leftArrow->onClick.Add(this, &Home_DailyPanel::LeftArrowClicked);
    rightArrow->onClick.Add(this, &Home_DailyPanel::RightArrowClicked);
    button->onClick.Add(this, &Home_DailyPanel::OnPlayClicked);
    Init();
    lockedPanel->SetActive(User::cur().level() <= kLockedUntilLevel);
}

void Home_DailyPanel::Init() {
    // Read once, so that every comparison of days below uses the same moment, even if midnight
    // passes in between.
    now_ = Clock::Now();
    // Keeps the opening month from lying before the first one offered: if that is March, a clock
    // set to January of the same year still opens March.
    year_ = std::max(now_.year(), yearMin);
    month_ = year_ == yearMin ? std::max(now_.month(), monthMin) : now_.month();
    yearMax_ = now_.year();
    monthMax_ = now_.month();
    selectedDay_ = GetLatestPlayableDay(year_, month_);
    InitArrowsAndTitle();
    InitButton();
    InitDays();
}

// Searches backwards from the month's end for a day that has come and is not yet won. On the 15th,
// with the 14th and 15th won, it gives 13. The 0 stands for no such day, and the callers' later
// steps test for it. Whether a level exists for the day is not considered here.
int Home_DailyPanel::GetLatestPlayableDay(int year, int month) const {
    for (int day = DateTime::DaysInMonth(year, month); day >= 1; --day) {
        if (!IsDayFuture(year, month, day) && !IsDayCompleted(year, month, day)) return day;
    }
    return 0;
}

bool Home_DailyPanel::IsDayCompleted(int year, int month, int day) const {
    return Utils::ContainsItem(User::cur().GetCompletedDailyLevelMonth(year, month), day);
}

bool Home_DailyPanel::IsDayFuture(int year, int month, int day) const {
    // The larger unit decides as soon as it differs; days are compared only within the current
    // month, and today does not count as future.
    if (year != now_.year()) return year > now_.year();
    if (month != now_.month()) return month > now_.month();
    return day > now_.day();
}

bool Home_DailyPanel::DoesLevelExists(int year, int month, int day) {
    return LevelLoader::IsDailyExists(year, month, day);
}

bool Home_DailyPanel::IsToday(int day) const {
    return year_ == now_.year() && month_ == now_.month() && day == now_.day();
}

void Home_DailyPanel::InitArrowsAndTitle() {
    // Hiding the arrows at both ends is what bounds the months, as the click handlers do not check
    // the range themselves.
    leftArrow->object().SetActive(year_ != yearMin || month_ != monthMin);
    rightArrow->object().SetActive(year_ != yearMax_ || month_ != monthMax_);
    Strings::SetTextViaKeyFormat(title, Format("month_and_year_{0}", month_), year_);
}

void Home_DailyPanel::InitButton() {
    // Three cases follow. Without a selected day the button is hidden; with a day that has no
    // level it is visible but cannot be pressed; otherwise it names the date.
    const bool exists = selectedDay_ > 0 && DoesLevelExists(year_, month_, selectedDay_);
    button->SetInteractable(exists);
    button->object().SetActive(selectedDay_ > 0);
    if (selectedDay_ == 0) return;
    if (exists) {
        Strings::SetTextViaKeyFormat(buttonText, Format("play_month_and_day_{0}", month_), selectedDay_);
        ShowButtonLook(IsToday(selectedDay_) ? 1 : 0);
    } else {
        Strings::SetTextViaKey(buttonText, "coming_soon");
        ShowButtonLook(1);
    }
}

void Home_DailyPanel::ShowButtonLook(int look) {
    buttonSkin->Init(look);
    Object& label = buttonText->object();
    // The left inset depends on the look: x serves look 0, which marks an earlier day, and y
    // serves look 1. The lower inset is kept as it was.
    label.SetOffsetMin({look == 0 ? buttonTextInsets.x : buttonTextInsets.y, label.offsetMin().y});
}

void Home_DailyPanel::InitDays() {
    using State = Home_DailyPanel_DayButton::State;
    const DateTime first(year_, month_, 1);
    // The weekday of the 1st is the number of cells left blank before it. If that is 3, cells 0 to
    // 2 are hidden and cell 3 becomes 3 - 3 + 1 = day 1.
    const int leading = static_cast<int>(first.dayOfWeek());
    const int days = DateTime::DaysInMonth(year_, month_);
    // The cells are reused from month to month, so a selection left from the last one would point
    // at the wrong day.
    selectedButton_ = nullptr;
    for (int cell = 0; cell < std::ssize(dayButtons); ++cell) {
        const int day = cell - leading + 1;
        const Ref<Home_DailyPanel_DayButton>& dayButton = dayButtons[cell];
        dayButton->object().SetActive(day >= 1 && day <= days);
        if (day < 1 || day > days) continue;

        State state = State::None;
        // Tested first, so that the selected day shows as such. It cannot be a won or future day
        // here, since GetLatestPlayableDay passes over both.
        if (day == selectedDay_) {
            state = State::Selected;
            selectedButton_ = dayButton;
        } else if (IsDayCompleted(year_, month_, day)) {
            state = State::Completed;
        } else if (IsDayFuture(year_, month_, day)) {
            state = State::Future;
        }
        dayButton->Init(state, day, Bind(this, &Home_DailyPanel::OnDayClicked));
    }
    InitFlowers();
}

void Home_DailyPanel::InitFlowers() {
    const int won = User::cur().CountCompletedDailyLevelsOfMonth(year_, month_);
    const int midPoint = Rules::dailyRules.flowerMidPoint;
    const int days = DateTime::DaysInMonth(year_, month_);
    Strings::SetTextViaKeyFormat(lastWinsTextField, "daily_flower_x_wins", days);
    Strings::SetTextViaKeyFormat(midWinsTextField, "daily_flower_x_wins", midPoint);

    const DailyFlowerDataSO::Flowers& flowers = dailyFlowerDataSO->GetFlowersOfMonth(year_, month_);
    flower1Renderer->SetSprite(flowers.flower1);
    flower2Renderer->SetSprite(won < midPoint ? flowers.flower2.disabled : flowers.flower2.enabled);
    // The last flower needs both marks: with a middle of 10 and 30 days, 12 wins enable the second
    // flower and leave this one disabled.
    flower3Renderer->SetSprite(won < midPoint || won < days ? flowers.flower3.disabled : flowers.flower3.enabled);
    barFill->SetFillAmount(FlowerBarFill(won, midPoint, days));
}

void Home_DailyPanel::OnDayClicked(Ref<Home_DailyPanel_DayButton> cell) {
    using State = Home_DailyPanel_DayButton::State;
    if (cell == selectedButton_) return;
    // None is the right state to return to, because won and future days cannot be clicked and so
    // are never the selection.
    if (selectedButton_) selectedButton_->SetState(State::None);
    cell->SetState(State::Selected);
    selectedButton_ = cell;
    selectedDay_ = cell->day();
    InitButton();
}

void Home_DailyPanel::ShowMonth(int year, int month) {
    year_ = year;
    month_ = month;
    // Has to come after the new year and month are set and before the three steps below, which
    // read it.
    selectedDay_ = GetLatestPlayableDay(year_, month_);
    InitArrowsAndTitle();
    InitButton();
    InitDays();
}

void Home_DailyPanel::LeftArrowClicked() {
    // January steps back to December of the year before.
    if (month_ == 1) return ShowMonth(year_ - 1, 12);
    ShowMonth(year_, month_ - 1);
}

void Home_DailyPanel::RightArrowClicked() {
    if (month_ == 12) return ShowMonth(year_ + 1, 1);
    ShowMonth(year_, month_ + 1);
}

Task<> Home_DailyPanel::OnPlayClicked() {
    if (selectedDay_ == 0) co_return;
    // A daily level takes a life, so without one the player is offered lives before any ad.
    if (!User::cur().canPlay()) {
        moreLivesPopupPrefab.Instantiate()->Open(false);
        co_return;
    }
    // Today's level needs no ad; every other day that can be selected lies in the past and goes on
    // to the ad below.
    if (IsToday(selectedDay_)) {
        OpenGameplayScene();
        co_return;
    }

    // Lives until the coroutine ends, so input stays blocked while the ad is awaited and is
    // released on either result. If the ad yields no reward, the player stays on the calendar.
    const BlockInput block;
    if (co_await Services::adManager->ShowRewardedAsync()) OpenGameplayScene();
}

void Home_DailyPanel::OpenGameplayScene() {
    // The mode and the whole date are set before the gameplay is opened, so that it never starts
    // on a selection half written.
    LevelSelection::gameMode = GameMode::Daily;
    LevelSelection::dailyYear = year_;
    LevelSelection::dailyMonth = month_;
    LevelSelection::dailyDay = selectedDay_;
    Services::popupManager->OpenGameplay();
}

}  // namespace kio
