/*
 * Builds a dialog that asks for a rating and wires its two buttons. Yes marks the game as rated in
 * the user data and opens the store page, while no leaves the data alone. Both end in the popup's
 * own close, which is what completes the task that OpenAsync hands out.
 */
#include "ui/offers/rate_us_popup.h"

#include "data/user/user.h"
#include "engine/tween/tweens.h"
#include "platform/device/device.h"
#include "platform/device/version.h"
#include "ui/dialogs/message_dialog.h"
#include "ui/kit/kit.h"

namespace kio {

Task<> RateUsPopup::OpenAsync() { return popup->OpenAsync(); }

void RateUsPopup::Start() {
    yesButton->onClick.Add(this, &RateUsPopup::Rate);
    noButton->onClick.Add(this, [this] { popup->Close(); });
}

void RateUsPopup::Rate() {
    // Set on the press itself, as nothing here learns what the player then does in the store.
    User::cur().gameRated = true;
    Device::OpenUrl("market://details?id=" + std::string(kAppIdentifier));
    popup->Close();
}

Ref<RateUsPopup> BuildRateUsPopup(Object& parent) {
    constexpr int kStars = 5;
    const auto dialog = kit::Dialog(parent, "RateUsPopup", {.titleKey = "rate_us_title", .height = 1120});
    const auto view = dialog.root->Add<RateUsPopup>();
    view->popup = dialog.popup;
    Object& stage = BuildStage(*dialog.body, 530);
    kit::Mascot(stage, "cheer", At(0, 60));
    for (int i = 0; i < kStars; ++i) {
        Object& star = kit::Picture(stage, "Star", "ui/star", InRow(i, kStars, 140, -180).Sized(130))->object();
        // The stars start at nothing and pop in from left to right. The delays run from 0.2 s for
        // the first to 0.2 + 0.08 * 4 = 0.52 s for the fifth, which is full size at 0.82 s,
        // counted from the building of the dialog.
        star.SetLocalScale(0);
        Tweens::Scale(star, 1, 0.3f).SetEase(Ease::OutBack).SetDelay(0.2f + 0.08f * static_cast<float>(i));
    }
    kit::Label(*dialog.body, "Message", TextStyle::Body, AtTop(635), "rate_us_text");
    view->noButton = kit::Button(*dialog.body, "No", ButtonLook::Blue, MessageButtonOfTwo(0), "rate_us_no");
    view->yesButton = kit::Button(*dialog.body, "Yes", ButtonLook::Green, MessageButtonOfTwo(1), "rate_us_yes");
    return view;
}

}  // namespace kio
