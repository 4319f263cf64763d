/*
 * Each builder lays out a message dialog, adds its view component to the root and hands it the
 * parts, including the buttons made here. The views use these references without a check, so a new
 * one must be assigned here before the view is used.
 */
#include "ui/dialogs/message_dialog.h"
#include "ui/dialogs/stock_dialogs.h"
#include "ui/kit/kit.h"

namespace kio {

Ref<PopupYesNo> BuildPopupYesNo(Object& parent) {
    const auto dialog = BuildMessageDialog(parent, "PopupYesNo", {});
    const auto view = dialog.root->Add<PopupYesNo>();
    view->popup = dialog.popup;
    view->titleField = dialog.title;
    view->textField = dialog.message;
    // The centres lie at -205 and 205 and each button is 390 wide, which leaves a gap of 20
    // between them.
    view->noButton = kit::Button(*dialog.body, "No", ButtonLook::Coral, MessageButtonOfTwo(0));
    view->yesButton = kit::Button(*dialog.body, "Yes", ButtonLook::Green, MessageButtonOfTwo(1));
    // The buttons are made without a text key; Show writes their captions through these two
    // references.
    view->noTextField = view->noButton->textField;
    view->yesTextField = view->yesButton->textField;
    return view;
}

Ref<PopupOk> BuildPopupOk(Object& parent) {
    const auto dialog = BuildMessageDialog(parent, "PopupOk", {});
    const auto view = dialog.root->Add<PopupOk>();
    view->popup = dialog.popup;
    view->titleField = dialog.title;
    view->textField = dialog.message;
    view->button = kit::Button(*dialog.body, "Ok", ButtonLook::Green, kMessageButton);
    view->buttonTextField = view->button->textField;
    return view;
}

Ref<NoInternetPopup> BuildNoInternetPopup(Object& parent) {
    // The height of 400 is what creates the stage that the mascot and the sign are placed on. The
    // title is fixed by its key, as Open sets only the message.
    const auto dialog = BuildMessageDialog(parent, "NoInternetPopup", {.titleKey = "no_connection_title"}, 400);
    const auto view = dialog.root->Add<NoInternetPopup>();
    view->popup = dialog.popup;
    view->bgButton = dialog.background;
    // Open shows and hides the whole object, so the view keeps that and not the button component.
    view->closeButton = dialog.closeButton->object();
    view->textField = dialog.message;
    kit::Mascot(*dialog.stage, "sad", At(110, 0));
    Object& sign = kit::Picture(*dialog.stage, "Sign", "ui/round_blue", At(-180, 20).Sized(200, 218))->object();
    // As a child of the sign, the icon is placed relative to it and moves along with it.
    kit::Picture(sign, "Icon", "ui/icon_no_wifi", At(0, 14).Sized(136));
    view->button = kit::Button(*dialog.body, "TryAgain", ButtonLook::Green, kMessageButton, "try_again");
    return view;
}

}  // namespace kio
