#pragma once

#include "engine/object/prefab.h"
#include "services/consent/orvel_gdpr_manager.h"

namespace kio {

class ButtonBase;
class JuicyButton;
class Popup;
class Sorter;

/// An entry for a settings screen. It opens the privacy settings that this player gets, and is hidden if there are
/// none.
class PrivacySettingsButton : public Component {
public:
    Ref<JuicyButton> button;
    Ref<Object> buttonGO;
    /// Of the column that the button stands in, if any.
    Ref<Sorter> sorter;
    Prefab<Popup> customGdprPopupPrefab;
    OrvelGdprType gdprType = OrvelGdprType::None;

    void OnClick();

    void OnCreate() override { Reveal(); }

private:
    Task<> Reveal();
    void SetShown(bool shown);
};

/// Adds the button to `column`, and the component to `column` itself.
Ref<PrivacySettingsButton> BuildPrivacySettingsButton(Object& column, Placement placement);

/// For test scenes: forgets the player's consent, and shows or hides a settings tab.
class OrvelGdprTester : public Component {
public:
    Ref<ButtonBase> resetConsentButton;
    Ref<ButtonBase> openSettingsButton;
    Ref<ButtonBase> closeSettingsButton;
    Ref<Object> settingsTab;

    void OnCreate() override;
};

}  // namespace kio
