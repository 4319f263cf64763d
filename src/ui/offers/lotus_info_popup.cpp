/*
 * Builds a dialog that pictures the way from a win to lotus to the dojo, and sets its title and
 * play button in Start.
 */
#include "ui/offers/lotus_info_popup.h"

#include "core/localization/strings.h"
#include "data/user/user.h"
#include "ui/dialogs/message_dialog.h"
#include "ui/kit/kit.h"
#include "ui/popups/play_next_level.h"

namespace kio {

void LotusInfoPopup::Start() {
    playButton->onClick.Add(this, [this] { popup->CloseThen(PlayNextLevel); });
    // Chosen once, from the balance at the time of Start.
    Strings::SetTextViaKey(title, User::cur().Lotus() == 0 ? "not_enough_lotus" : "earn_lotus");
}

Ref<LotusInfoPopup> BuildLotusInfoPopup(Object& parent) {
    const auto dialog = kit::Dialog(parent, "LotusInfoPopup", {.height = 930});
    const auto view = dialog.root->Add<LotusInfoPopup>();
    view->popup = dialog.popup;
    view->title = dialog.title;

    Object& stage = BuildStage(*dialog.body, 340);
    kit::Picture(stage, "Win", "ui/trophy", At(-280, 0).Sized(190));
    kit::Picture(stage, "Lotus", "rewards/lotus", Centered().Sized(260));
    kit::Picture(stage, "Room", "ui/dojo", At(280, 0).Sized(190));
    // The gaps between the pictures run from -185 to -130 and from 130 to 185, so each arrow sits
    // near the middle of one.
    for (const float x : {-162.f, 158.f}) kit::Picture(stage, "Arrow", "ui/icon_right", At(x, 0).Sized(64));
    kit::Label(*dialog.body, "Message", TextStyle::Body, AtTop(445), "earn_lotus_text");
    view->playButton = kit::Button(*dialog.body, "Play", ButtonLook::Green, kMessageButton, "prebooster_popup_play");
    return view;
}

}  // namespace kio
