/*
 * Shows the consent popup as a task that completes when the player accepts, and lets a switch flip
 * the stored do-not-sell choice and redraw itself from it.
 */
#include "services/consent/consent_popup.h"

#include "services/consent/orvel_gdpr_manager.h"
#include "ui/buttons/juicy_button.h"
#include "ui/popups/popup.h"
#include "ui/widgets/ui_skin.h"

namespace kio {

void ConsentPopup::Start() { acceptButton->onClick.Add(this, &ConsentPopup::OnAcceptClicked); }

Task<bool> ConsentPopup::Open() {
    // Each opening gets a new promise, as the old one may already be resolved.
    promise_ = Promise<bool>(this);
    popup->Open();
    return promise_.task();
}

void ConsentPopup::OnAcceptClicked() {
    popup->Close();
    promise_.Resolve(true);
}

void ConsentPopupDontSellToggle::Start() {
    Refresh();
    button->onClick.Add(this, &ConsentPopupDontSellToggle::OnClick);
}

void ConsentPopupDontSellToggle::OnClick() {
    OrvelGdprManager::SetDoNotSell(!OrvelGdprManager::IsDoNotSell());
    Refresh();
}

void ConsentPopupDontSellToggle::Refresh() { skin->Init(OrvelGdprManager::IsDoNotSell() ? 0 : 1); }

}  // namespace kio
