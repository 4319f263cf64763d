/*
 * Drives two rows of the prebooster popup: countdowns for unlimited boosters, and a first-attempt
 * bonus with an info button. While the countdown row is enabled, each one-second tick runs Init,
 * which hides the pills that have run out and, when no booster is left, the row itself. A hidden
 * row gets no ticks, so showing it again takes a call to Init from elsewhere.
 */
#include "gameplay/flow/badges/popup_rows.h"

#include "core/localization/strings.h"
#include "core/services/services.h"
#include "core/time/timer_manager.h"
#include "core/utils/texts.h"
#include "data/user/user.h"
#include "ui/kit/kit.h"
#include "ui/popups/popup_manager.h"
#include "ui/sorters/horizontal_sorters.h"

namespace kio {

// Paired with OnDisable, so the tick lasts as long as the row is enabled. The SetActive in Init
// can set off either of them.
void PreboostersPopup_InfiniteBoostersPanel::OnEnable() {
    TimerManager::OneSecondStatic.Add(this, &PreboostersPopup_InfiniteBoostersPanel::Init);
}

void PreboostersPopup_InfiniteBoostersPanel::OnDisable() { TimerManager::OneSecondStatic.RemoveAll(this); }

void PreboostersPopup_InfiniteBoostersPanel::Init() {
    UserInfiniteBoosterData& data = User::cur().infiniteBoosterData;
    for (std::size_t i = 0; i < gameObjects.size(); ++i) {
        // The index doubles as the Booster value, so the pills must be built in the order of that
        // enum.
        const TimeSpan left = data.GetInfiniteBoosterDuration(static_cast<Booster>(i));
        gameObjects[i]->SetActive(left > TimeSpan::Zero());
        // A hidden pill keeps its old text, which is rewritten before it is seen again.
        if (gameObjects[i]->activeSelf()) timeFields[i]->SetText(Utils::ToStringGameUniform(left, false));
    }
    sorter->Sort(false);
    object().SetActive(data.HasAnyInfiniteBoosters());
    // The parent is sorted last, because the row may just have appeared or vanished and the rows
    // around it have to move.
    parentSorter->Sort(false);
}

void PreboostersPopup_FirstAttempBonus::Start() {
    infoButton->onClick.Add(this, &PreboostersPopup_FirstAttempBonus::ShowInfo);
}

void PreboostersPopup_FirstAttempBonus::ShowInfo() const {
    // The amount is written out in this text, so a change to the bonus has to be made here as
    // well.
    Services::popupManager->ShowMessageBox(Strings::Format("first_attempt_bonus_info", "5<sprite name=coin>"),
                                           infoButton->object().position(), 50);
}

Ref<PreboostersPopup_InfiniteBoostersPanel> BuildInfiniteBoostersPanel(Object& parent, Ref<Sorter> parentSorter) {
    Object& root = kit::Row(parent, "InfiniteBoosters", Centered().Sized(812, 130), "ui/row_green");
    const auto view = root.Add<PreboostersPopup_InfiniteBoostersPanel>();
    // Discard, undo and shuffle get the indexes 0, 1 and 2, which Init turns into boosters.
    for (const char* sprite : {"rewards/infDiscard", "rewards/infUndo", "rewards/infShuffle"}) {
        const auto pill = kit::Pill(root, "Countdown", At(0, 5).Sized(225, 66), sprite);
        view->gameObjects.push_back(pill.root);
        view->timeFields.push_back(pill.label);
    }
    const auto sorter = root.Add<HorizontalSorter2>();
    sorter->sortingPivot = HorizontalSorter2::SortingPivot::Middle;
    sorter->paddingStart = 18;
    // Three pills of 225 with two gaps of 34 take 743 of the row's 812. With fewer active, the
    // middle pivot keeps the rest centred.
    sorter->spacing = 34;
    view->sorter = sorter;
    view->parentSorter = parentSorter;
    return view;
}

Ref<PreboostersPopup_FirstAttempBonus> BuildFirstAttemptBonus(Object& parent) {
    Object& root = kit::Row(parent, "FirstAttemptBonus", Centered().Sized(812, 130), "ui/row_gold");
    const auto view = root.Add<PreboostersPopup_FirstAttempBonus>();
    kit::Picture(root, "Coins", "rewards/coins_3", AtLeft(85, 8).Sized(116));
    kit::Label(root, "Text", TextStyle::Body, At(10, 6).Sized(520, 90), "first_attempt_bonus");
    view->infoButton =
        kit::RoundButton(root, "InfoButton", ButtonLook::Blue, "ui/icon_info", AtRight(72, 2).Sized(88, 95));
    return view;
}

}  // namespace kio
