/*
 * Offers the daily reward in two ways: an opener that shows the popup without a tap when a day
 * waits, and a side button that opens it on a tap. Both read the player's daily record and
 * instantiate a new popup for each opening.
 */
#include "home/daily_reward/daily_reward_entries.h"

#include "core/localization/strings.h"
#include "data/user/user.h"
#include "home/daily_reward/daily_reward_popup.h"
#include "ui/kit/kit.h"
#include "ui/sorters/vertical_sorters.h"

namespace kio {

Task<> DailyRewardManager::Open() {
    const UserDailyRewardData& data = User::cur().dailyRewardData;
    // `CanShow` meets the popup's precondition, and the second test keeps it from coming up once
    // the day is claimed. Otherwise the task is empty.
    return data.CanShow() && data.CanClaimCurDay() ? dailyRewardPopupPrefab.Instantiate()->OpenAsync() : Task<>();
}

void Home_DailyRewardButton::Start() {
    UserDailyRewardData& data = User::cur().dailyRewardData;
    const bool shown = data.CanShow();
    object().SetActive(shown);
    // Sorted after the visibility is set and before the early return, so the column is laid out
    // anew also when the button is hidden.
    sorter->Sort(false);
    if (!shown) return;
    data.OnLastClaimedDayChanged.Add(this, &Home_DailyRewardButton::SetExclamationMark);
    SetExclamationMark();
    button->onClick.Add(this, &Home_DailyRewardButton::OpenPopupAsync);
}

// Asks nothing about a claim, so the days can still be looked at after the current one is taken.
Task<> Home_DailyRewardButton::OpenPopupAsync() { return popupPrefab.Instantiate()->OpenAsync(); }

void Home_DailyRewardButton::SetExclamationMark() {
    exclamationMark->SetActive(User::cur().dailyRewardData.CanClaimCurDay());
}

Ref<DailyRewardManager> BuildDailyRewardManager(Object& parent) {
    const auto manager = parent.AddChild("DailyRewardManager").Add<DailyRewardManager>();
    manager->dailyRewardPopupPrefab = BuildDailyRewardPopup;
    return manager;
}

Ref<Home_DailyRewardButton> BuildDailyRewardButton(VerticalSorter& column) {
    const auto button =
        kit::RoundButton(column.object(), "DailyRewardButton", ButtonLook::Gold, "ui/gift", Centered().Sized(160, 170));
    Object& root = button->object();
    root.Find("Icon")->Place(At(0, 16).Sized(116));
    const auto view = root.Add<Home_DailyRewardButton>();
    view->button = button;
    view->popupPrefab = BuildDailyRewardPopup;
    view->sorter = column;

    const auto caption = kit::Badge(root, "Caption", AtBottom(14).Sized(168, 56), ButtonLook::Blue);
    caption.label->SetText(Strings::Get("daily_reward_button"));
    const auto mark = kit::ExclamationMark(root, AtTopRight(14, 18));
    view->exclamationMark = mark.root;
    return view;
}

}  // namespace kio
