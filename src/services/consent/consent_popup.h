#pragma once

#include "engine/object/component.h"
#include "engine/task/promise.h"

namespace kio {

class JuicyButton;
class Popup;
class UISkin;

/// The terms, and the do-not-sell switch for players whose state gives them that right.
class ConsentPopup : public Component {
public:
    Ref<JuicyButton> acceptButton;
    Ref<Popup> popup;

    /// True once the player has accepted.
    Task<bool> Open();
    void OnAcceptClicked();

    void Start() override;

private:
    Promise<bool> promise_;
};

class ConsentPopupDontSellToggle : public Component {
public:
    /// Skin 0 is on, skin 1 off.
    Ref<UISkin> skin;
    Ref<JuicyButton> button;

    void OnClick();

    void Start() override;

private:
    void Refresh();
};

Ref<ConsentPopup> BuildConsentPopup(Object& parent);

}  // namespace kio
