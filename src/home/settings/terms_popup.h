#pragma once

#include "engine/task/task.h"
#include "ui/kit/kit.h"

namespace kio {

class Popup;

/// The terms and the privacy policy, the player's id to copy, and deleting the account.
class TermsPopup : public Component {
public:
    Ref<Popup> popup;
    Ref<JuicyButton> termsButton;
    Ref<JuicyButton> privacyPolicyButton;
    Ref<JuicyButton> deleteAccountButton;
    Ref<JuicyButton> playerIDButton;
    Ref<Text> playerIDText;

    void TermsClicked();
    void PrivacyPolicyClicked();
    void PlayerIdClicked();
    /// Once the player confirms, the server's copy goes first. Only when the server has deleted it is the device wiped
    /// and the game started over as a new player; otherwise nothing is lost.
    Task<> DeleteAccountClicked();
    /// Asks support by mail to delete the account.
    void SendDeleteMail();

    void Start() override;
};

Ref<TermsPopup> BuildTermsPopup(Object& parent);

}  // namespace kio
