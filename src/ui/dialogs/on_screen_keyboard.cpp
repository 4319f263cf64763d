/*
 * Runs a text dialog with one field and keeps its outcome for a caller who polls. Open builds the
 * dialog, fills the field and shows it; the handlers bound in Start follow the typing and end the
 * session. Once status_ has left Visible it does not change again, so the first ending counts.
 * lastText_ keeps the text readable after the field is gone.
 */
#include "ui/dialogs/on_screen_keyboard.h"

#include "core/localization/strings.h"
#include "engine/text/text.h"
#include "engine/text/text_field.h"
#include "ui/buttons/juicy_button.h"
#include "ui/kit/kit.h"
#include "ui/popups/popup.h"

namespace kio {

Ref<OnScreenKeyboard> OnScreenKeyboard::Open(std::string text, const Options& options) {
    const auto keyboard = Instantiate(BuildOnScreenKeyboard, SceneRoot());
    keyboard->field->characterLimit = options.characterLimit;
    keyboard->field->SetText(text);
    // Read back from the field rather than taken from the argument, so that the copy matches what
    // the field really holds.
    keyboard->lastText_ = keyboard->field->text();
    Strings::SetText(keyboard->field->placeholder(), options.placeholder);
    keyboard->popup->Open();
    keyboard->field->Focus();
    return keyboard;
}

std::string OnScreenKeyboard::text() const { return field ? field->text() : lastText_; }

void OnScreenKeyboard::Start() {
    field->onValueChanged.Add(this, [this](const std::string& text) { lastText_ = text; });
    field->onSubmit.Add(this, [this] { Finish(Status::Done); });
    doneButton->onClick.Add(this, [this] { Finish(Status::Done); });
    popup->OnClosedViaCloseButton.Add(this, [this] {
        if (status_ != Status::Visible) return;
        lastText_ = field->text();
        status_ = Status::Canceled;
    });
}

void OnScreenKeyboard::OnDestroy() {
    // Destroyed while still open, the dialog was neither confirmed nor cancelled.
    if (status_ == Status::Visible) status_ = Status::LostFocus;
}

void OnScreenKeyboard::Finish(Status status) {
    // A second ending, such as the button right after Enter, changes nothing.
    if (status_ != Status::Visible) return;
    lastText_ = field->text();
    // The status is set before closing, so whatever the closing sets off, OnDestroy included,
    // finds the session already ended.
    status_ = status;
    popup->Close();
}

Ref<OnScreenKeyboard> BuildOnScreenKeyboard(Object& parent) {
    const auto dialog = kit::Dialog(parent, "OnScreenKeyboard", {.titleKey = "keyboard_title", .height = 560});
    const auto view = dialog.root->Add<OnScreenKeyboard>();
    // Start binds to popup, field and doneButton without a check, so all three must be filled in
    // here.
    view->popup = dialog.popup;
    Object& inset = kit::Inset(*dialog.body, "Field", AtTop(40).Sized(820, 130));
    view->field = inset.AddChild("Input", Fill({28, 12, 28, 12})).Add<TextField>();
    // A text a little too long shrinks before it scrolls.
    view->field->label().SetFormat(
        TextFormat{.fontSize = 42, .minFontSize = 32, .alignment = TextAlignment::Left, .wraps = false});
    view->field->label().SetColor(Theme::kBrown);
    view->field->placeholder().SetFontSize(40);
    view->field->placeholder().SetColor(Theme::kSoftBrown);
    view->doneButton = kit::Button(*dialog.body, "DoneButton", ButtonLook::Green, AtBottom(80), "keyboard_send");
    return view;
}

}  // namespace kio
