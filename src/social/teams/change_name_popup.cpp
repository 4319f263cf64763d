/*
 * Asks for a name and hands it back through a task. OpenAsync makes the promise and opens the
 * popup; the close button resolves it with none, while the continue button and the field's submit
 * share one path, which checks the length and resolves it with the name after the popup has
 * closed.
 */
#include "social/teams/change_name_popup.h"

#include "core/localization/strings.h"
#include "core/services/services.h"
#include "engine/text/text.h"
#include "engine/text/text_field.h"
#include "engine/tween/tweens.h"
#include "platform/text/strings.h"
#include "ui/popups/popup.h"
#include "ui/popups/popup_manager.h"

namespace kio {

bool ChangeNamePopup::IsValidName(std::string_view name) {
    const int length = CharacterCount(name);
    // Both ends are included: 3 and 15 characters pass, 2 and 16 do not.
    return length >= kMinLength && length <= kMaxLength;
}

Task<std::optional<ChangeNamePopup::Result>> ChangeNamePopup::OpenAsync() {
    // Made anew at each opening and before the popup opens, since the handlers added in Start
    // resolve whichever promise is here at that moment.
    promise_ = Promise<std::optional<Result>>(this);
    const auto answer = promise_.task();
    popup->Open();
    return answer;
}

void ChangeNamePopup::Start() {
    editNameButton->onClick.Add(this, &ChangeNamePopup::OnEditClicked);
    continueButton->onClick.Add(this, &ChangeNamePopup::OnContinueClick);
    popup->OnClosedViaCloseButton.Add(this, [this] { promise_.Resolve(std::optional<Result>()); });
    nameInputField->onSubmit.Add(this, [this](const std::string&) { OnContinueClick(); });
}

void ChangeNamePopup::OnEditClicked() { nameInputField->Focus(); }

void ChangeNamePopup::OnContinueClick() {
    if (!IsValidName(nameInputField->text())) {
        Tweens::Kill(nameInputField->object());
        Services::popupManager->ShowFloatingText(Strings::Format("name_too_short", kMinLength));
        return;
    }
    CloseWithName();
}

Task<> ChangeNamePopup::CloseWithName() {
    // Copied before the close is awaited, so the answer is the text that passed the check,
    // whatever becomes of the field meanwhile.
    const std::string name = nameInputField->text();
    co_await popup->Close();
    promise_.Resolve(std::optional<Result>(Result{name}));
}

Ref<ChangeNamePopup> BuildChangeNamePopup(Object& parent) {
    const auto dialog = kit::Dialog(parent, "ChangeNamePopup", {.titleKey = "change_name_title", .height = 820});
    const auto view = dialog.root->Add<ChangeNamePopup>();
    view->popup = dialog.popup;
    kit::Label(*dialog.body, "Message", TextStyle::Body, AtTop(110).Sized(760, 160), "change_name_text");

    Object& field = kit::Inset(*dialog.body, "NameField", At(-70, 10).Sized(620, 130));
    view->nameInputField = field.AddChild("Input", Fill({30, 16, 30, 16})).Add<TextField>();
    // The same constant bounds IsValidName, so the field and the check have to change together.
    view->nameInputField->characterLimit = ChangeNamePopup::kMaxLength;
    view->nameInputField->label().SetFontSize(56);
    view->nameInputField->label().SetColor(Theme::kBrown);
    Strings::SetText(view->nameInputField->placeholder(), Strings::Get("change_name_placeholder"));
    view->nameInputField->placeholder().SetFontSize(50);
    view->nameInputField->placeholder().SetColor(Theme::kSoftBrown);
    view->editNameButton = kit::IconButton(*dialog.body, "EditButton", ButtonLook::Blue, "ui/icon_edit", At(320, 10));

    view->continueButton = kit::Button(*dialog.body, "ContinueButton", ButtonLook::Green, AtBottom(95), "ok");
    return view;
}

}  // namespace kio
