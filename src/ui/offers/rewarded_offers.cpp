/*
 * Shows a dialog that offers something for a rewarded ad and reports the outcome as a bool task.
 * Opening makes a fresh promise, which is settled on one of two paths: the close button or back
 * key gives false, and the ad's callbacks close the popup and then give their own result. The
 * variants share one builder and differ in title, picture and, for tickets, a button label set at
 * opening.
 */
#include "ui/offers/rewarded_offers.h"

#include "core/localization/strings.h"
#include "core/services/services.h"
#include "services/ads/ad_manager.h"
#include "ui/dialogs/message_dialog.h"
#include "ui/kit/kit.h"
#include "ui/text_effects/text_auto_resize.h"

namespace kio {
namespace {

// Works for TimeUpRewardedOfferPopup and what derives from it, since it fills that class's popup,
// text and button fields. The caller sets whatever the derived class adds.
template <class Offer>
Ref<Offer> BuildOffer(Object& parent, std::string name, std::string_view titleKey, std::string_view picture) {
    const auto dialog =
        BuildMessageDialog(parent, std::move(name), {.titleKey = titleKey, .closesOnBackground = false}, 370);
    const auto view = dialog.root->Add<Offer>();
    view->popup = dialog.popup;
    view->textField = dialog.message;
    kit::Picture(*dialog.stage, "Prize", picture, Centered().Sized(300));
    view->watchButton = kit::Pulsing(kit::AdButton(*dialog.body, "Watch", kMessageButton, "watch_ad"));
    return view;
}

}  // namespace

void TimeUpRewardedOfferPopup::Start() {
    watchButton->onClick.Add(this, &TimeUpRewardedOfferPopup::Watch);
    // CloseWith closes without the close button flag, so this handler stays out of the ad's path
    // and cannot answer false ahead of it.
    popup->OnClosedViaCloseButton.Add(this, [this] { promise_.Resolve(false); });
}

Task<bool> TimeUpRewardedOfferPopup::Open(std::string text) {
    // Replaced before the popup opens, so that an answer given from then on settles this opening's
    // task and not an earlier one.
    promise_ = Promise<bool>(this);
    textField->SetTextViaText(std::move(text));
    popup->Open();
    return promise_.task();
}

void TimeUpRewardedOfferPopup::Watch() {
    // Without a ready ad the press does nothing: the offer stays open and its task stays pending.
    if (!Services::adManager->isRewardedReady()) return;
    Services::adManager->ShowRewarded(Bind(this, [this] { CloseWith(true); }),
                                      Bind(this, [this] { CloseWith(false); }));
}

void TimeUpRewardedOfferPopup::CloseWith(bool watched) {
    // The lambda holds its own copy of the promise, so the answer still goes to this opening if
    // promise_ is replaced meanwhile. The waiting caller gets it after the popup has closed.
    popup->CloseThen([promise = promise_, watched] { promise.Resolve(watched); });
}

// Sets the label and leaves the rest to the base. This overload hides the base's Open with one
// argument for callers that hold the derived type.
Task<bool> MoreTicketsRewwardedOffer::Open(std::string text, std::string buttonText) {
    Strings::SetTextViaText(buttonTextField, std::move(buttonText));
    return TimeUpRewardedOfferPopup::Open(std::move(text));
}

Ref<TimeUpRewardedOfferPopup> BuildTimeUpRewardedOfferPopup(Object& parent) {
    return BuildOffer<TimeUpRewardedOfferPopup>(parent, "TimeUpRewardedOfferPopup", "time_up_title", "ui/clock");
}

Ref<TimeUpRewardedOfferPopup> BuildOneMoreChanceOfferPopup(Object& parent) {
    return BuildOffer<TimeUpRewardedOfferPopup>(parent, "OneMoreChanceOfferPopup", "one_more_chance_title",
                                                "rewards/discard");
}

Ref<MoreTicketsRewwardedOffer> BuildMoreTicketsRewwardedOffer(Object& parent) {
    const auto view = BuildOffer<MoreTicketsRewwardedOffer>(parent, "MoreTicketsRewwardedOffer", "more_tickets_title",
                                                            "rewards/ticket");
    // The label belongs to the watch button, so the shared builder must have made that button
    // first.
    view->buttonTextField = view->watchButton->textField;
    return view;
}

}  // namespace kio
