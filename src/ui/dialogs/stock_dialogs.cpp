/*
 * Fills, opens and answers three ready-made dialogs. Start binds the buttons once, while each
 * opening call replaces the texts and any stored callbacks, so the handlers serve the latest call.
 * Callbacks are stored before the popup opens, so that they are in place when an answer comes.
 */
#include "ui/dialogs/stock_dialogs.h"

#include "core/localization/strings.h"
#include "engine/object/object.h"
#include "ui/buttons/button_extended.h"
#include "ui/buttons/juicy_button.h"
#include "ui/popups/popup.h"
#include "ui/text_effects/text_auto_resize.h"

namespace kio {

void PopupYesNo::Start() {
    // The member is read at the click, not at binding, so Show may store its callback later.
    yesButton->onClick.Add(this, [this] { popup->CloseThen(yesCallback_); });
    const auto no = [this] { popup->CloseThen(noCallback_); };
    noButton->onClick.Add(this, no);
    popup->OnClosedViaCloseButton.Add(this, no);
}

void PopupYesNo::Show(std::string title, std::string text, std::string yesText, std::string noText, Action yesCallback,
                      Action noCallback) {
    Strings::SetTextViaText(titleField, std::move(title));
    Strings::SetTextViaText(yesTextField, std::move(yesText));
    Strings::SetTextViaText(noTextField, std::move(noText));
    textField->SetTextViaText(std::move(text));
    yesCallback_ = std::move(yesCallback);
    noCallback_ = std::move(noCallback);
    popup->Open();
}

void PopupOk::Start() {
    button->onClick.Add(this, [this] { popup->Close(); });
}

Task<> PopupOk::Open(std::string title, std::string text, std::string buttonText) {
    Strings::SetTextViaText(titleField, std::move(title));
    Strings::SetTextViaText(buttonTextField, std::move(buttonText));
    textField->SetTextViaText(std::move(text));
    // No callback is kept here: the popup's own task tells the caller that it has closed.
    return popup->OpenAsync();
}

void NoInternetPopup::Start() {
    button->onClick.Add(this, [this] { popup->CloseThen(onTryAgain_); });
    popup->OnClosedViaCloseButton.Add(this, [this] {
        // The caller may pass no onCancel; closing then goes unreported.
        if (onCancel_) onCancel_();
    });
}

void NoInternetPopup::Open(Action onTryAgain, Action onCancel, bool canBeClosed,
                           std::optional<std::string> customText) {
    textField->SetTextViaText(customText ? *customText : Strings::Get("no_connection_text"));
    onTryAgain_ = std::move(onTryAgain);
    onCancel_ = std::move(onCancel);
    // The background, the cross and the back key are the ways out besides the button, and they
    // must change together. They are set in both cases, because an earlier call may have left them
    // the other way.
    bgButton->interactable = canBeClosed;
    closeButton->SetActive(canBeClosed);
    popup->backButtonAction = canBeClosed ? Popup::BackButtonAction::Close : Popup::BackButtonAction::Block;
    popup->Open();
}

Task<bool> NoInternetPopup::OpenAsync(bool canBeClosed, std::optional<std::string> customText) {
    // Both lambdas answer through the same promise. With canBeClosed false the ways to cancel are
    // shut, which leaves true as the answer.
    const Promise<bool> answer(this);
    Open([answer] { answer.Resolve(true); }, [answer] { answer.Resolve(false); }, canBeClosed, std::move(customText));
    return answer.task();
}

}  // namespace kio
