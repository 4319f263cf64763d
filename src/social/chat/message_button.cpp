/*
 * Lets the player write a team message on the device's keyboard and sends it. OnClick awaits
 * OpenAsync, whose promise Poll resolves once the keyboard is no longer visible. The draft stays
 * in message between openings and is emptied before the send, so a new draft begun during the wait
 * is not mixed with the old one.
 */
#include "social/chat/message_button.h"

#include "cloud/teams/teams_manager.h"
#include "core/localization/strings.h"
#include "core/services/services.h"
#include "core/time/timer_manager.h"
#include "ui/buttons/juicy_button.h"
#include "ui/dialogs/on_screen_keyboard.h"
#include "ui/kit/kit.h"
#include "ui/popups/popup_manager.h"

namespace kio {

Task<VirtualKeyboard::Response> VirtualKeyboard::OpenAsync(std::string initialText, int characterLimit) {
    if (open_) return promise_.task();
    open_ = true;
    // Copied before initialText is moved away: it is the answer if the keyboard goes before a poll
    // can read it.
    lastText_ = initialText;
    promise_ = Promise<Response>(this);
    keyboard_ = OnScreenKeyboard::Open(std::move(initialText), {.characterLimit = characterLimit});
    TimerManager::OneTickStatic.Add(this, &VirtualKeyboard::Poll);
    return promise_.task();
}

void VirtualKeyboard::Poll() {
    if (!open_) return;
    // A keyboard that went without an answer counts as having lost the focus.
    using Status = OnScreenKeyboard::Status;
    const Status status = keyboard_ ? keyboard_->status() : Status::LostFocus;
    if (keyboard_) lastText_ = keyboard_->text();
    if (status == Status::Visible) return;
    Response response{.isOk = status == Status::Done, .text = lastText_};
    open_ = false;
    keyboard_ = {};
    TimerManager::OneTickStatic.Remove(this, &VirtualKeyboard::Poll);
    // Resolving may resume the waiting coroutine, which could open the keyboard again or destroy
    // this object, so the state is cleared and the promise taken out first.
    const auto promise = promise_;
    promise_ = {};
    promise.Resolve(std::move(response));
}

void Teams_MessageButton::Start() { button->onClick.Add(this, &Teams_MessageButton::OnClick); }

Task<> Teams_MessageButton::OnClick() {
    if (open_) co_return;
    open_ = true;
    // Lives in this coroutine's frame, so it lasts through the wait.
    VirtualKeyboard keyboard;
    const VirtualKeyboard::Response response = co_await keyboard.OpenAsync(message, kCharacterLimit);
    open_ = false;
    message = response.text;
    if (!response.isOk || message.empty()) co_return;
    const std::string sending = message;
    message.clear();
    if (co_await TeamsManager::SendTeamMessage(sending)) co_return;
    // Put back, unless the player has started another meanwhile.
    if (message.empty()) message = sending;
    Services::popupManager->ShowFloatingTextConnectionProblem();
}

Ref<Teams_MessageButton> BuildMessageButton(Object& parent, Placement placement) {
    const auto button = kit::Button(parent, "MessageButton", ButtonLook::Blue, placement, "team_write");
    const auto view = button->object().Add<Teams_MessageButton>();
    view->button = button;
    return view;
}

}  // namespace kio
