// The manager's dialogs and notices.
#include "core/localization/strings.h"
#include "engine/canvas/canvas.h"
#include "engine/task/promise.h"
#include "ui/dialogs/stock_dialogs.h"
#include "ui/message_boxes/floating_text.h"
#include "ui/message_boxes/message_boxes.h"
#include "ui/popups/popup.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/sorting.h"

namespace kio {

Task<bool> PopupManager::ShowPopupYesNoAsync(std::string title, std::string text, std::optional<std::string> yes,
                                             std::optional<std::string> no) {
    // Both callbacks hold copies of this promise, so it outlives the call and whichever button
    // answers settles the returned task.
    const Promise<bool> answer(this);
    // The standard text replaces a missing value only: an empty string that was passed in is used
    // as it is.
    ShowPopupYesNo(
        std::move(title), std::move(text), yes ? *yes : Strings::Get("quit_game_yes"),
        no ? *no : Strings::Get("quit_game_no"), [answer] { answer.Resolve(true); },
        [answer] { answer.Resolve(false); });
    return answer.task();
}

void PopupManager::ShowPopupYesNo(std::string title, std::string text, std::string yesText, std::string noText,
                                  Action yesCallback, Action noCallback) {
    // Made without a parent, unlike the notices below, which go on the manager's canvas. The
    // strings and callbacks are moved on, as nothing here needs them again.
    popupYesNoPrefab.Instantiate()->Show(std::move(title), std::move(text), std::move(yesText), std::move(noText),
                                         std::move(yesCallback), std::move(noCallback));
}

Task<> PopupManager::ShowPopupOk(std::string title, std::string text, std::string buttonText) {
    const auto view = popupOkPrefab.Instantiate();
    // Done before opening. Popup::Open sets the camera and the sorting order but not the layer, so
    // the lift survives it.
    LiftAboveLoadingScreen(*view->popup);
    return view->Open(std::move(title), std::move(text), std::move(buttonText));
}

Task<> PopupManager::ShowPopupOkWithKeys(std::string_view titleKey, std::string_view textKey,
                                         std::string_view buttonKey) {
    // The keys are looked up at the time of the call, and the dialog gets finished texts.
    return ShowPopupOk(Strings::Get(titleKey), Strings::Get(textKey), Strings::Get(buttonKey));
}

void PopupManager::ShowNoInternetPopup(Action onTryAgain, Action onCancel, bool canBeClosed,
                                       std::optional<std::string> customText) {
    MakeNoInternetPopup()->Open(std::move(onTryAgain), std::move(onCancel), canBeClosed, std::move(customText));
}

Task<bool> PopupManager::ShowNoInternetPopupAsync(bool canBeClosed, std::optional<std::string> customText) {
    return MakeNoInternetPopup()->OpenAsync(canBeClosed, std::move(customText));
}

// Gives a new dialog on each call, already on the right layer, so both ways of opening it behave
// alike beside the loading screen.
Ref<NoInternetPopup> PopupManager::MakeNoInternetPopup() const {
    const auto view = noInternetPopupPrefab.Instantiate();
    LiftAboveLoadingScreen(*view->popup);
    return view;
}

void PopupManager::LiftAboveLoadingScreen(Popup& popup) const {
    // Decided once, from whether the manager holds a loading screen at this moment. A dialog made
    // before the screen goes up keeps its own layer, and a lifted one stays lifted after the
    // screen is gone.
    if (instantiatedLoadingScreen_) popup.canvas->sortingLayer = Sorting::kStartUpPopups;
}

void PopupManager::ShowFloatingText(std::string text) {
    // Removed at once and before the new one is made, so two texts never lie over each other when
    // calls follow quickly.
    if (lastFloatingText_) lastFloatingText_->object().DestroyNow();
    lastFloatingText_ = floatingTextPrefab.Instantiate(canvas->object());
    lastFloatingText_->Init(std::move(text));
}

void PopupManager::ShowFloatingTextConnectionProblem() { ShowFloatingText(Strings::Get("connection_problem")); }

void PopupManager::ShowMessageBox(std::string text, Vec3 targetPos, float yOffset) {
    const auto box = simpleMessageBoxPrefab.Instantiate(canvas->object());
    Object& bubble = box->object();
    // The world position comes first, because the offset is added to the anchored position that
    // results from it: a bubble that lands at y 120 with yOffset 50 ends at 170. The other way
    // round, SetPosition would wipe out the offset.
    bubble.SetPosition(targetPos);
    bubble.SetAnchoredY(bubble.anchoredPosition().y + yOffset);
    // Called once the bubble is in its final place, with the canvas object that it lies on.
    box->Init(std::move(text), canvas->object());
}

}  // namespace kio
