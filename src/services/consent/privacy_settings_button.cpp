/*
 * Keeps the settings entry hidden until the player's kind of privacy settings is known, then shows
 * it unless there are none; a tap opens what that kind calls for.
 */
#include "services/consent/privacy_settings_button.h"

#include "platform/outside/consent_service.h"
#include "ui/buttons/juicy_button.h"
#include "ui/popups/popup.h"
#include "ui/sorters/sorter.h"

namespace kio {

Task<> PrivacySettingsButton::Reveal() {
    button->onClick.Add(this, &PrivacySettingsButton::OnClick);
    SetShown(false);
    gdprType = co_await OrvelGdprManager::GetGdprType();
    if (alive() && gdprType != OrvelGdprType::None) SetShown(true);
}

void PrivacySettingsButton::SetShown(bool shown) {
    buttonGO->SetActive(shown);
    // Sorted anew after each change, with `sorter` left empty for a button outside a column.
    if (sorter) sorter->Sort(false);
}

void PrivacySettingsButton::OnClick() {
    // None matches neither test, so the tap does nothing.
    if (gdprType == OrvelGdprType::Custom) customGdprPopupPrefab.Instantiate()->Open();
    if (gdprType == OrvelGdprType::Default) OrvelGdprManager::ShowPrivacyOptionsForm();
}

void OrvelGdprTester::OnCreate() {
    resetConsentButton->onClick.Add(this, [] { ConsentService::Get().Reset(); });
    openSettingsButton->onClick.Add(this, [this] { settingsTab->SetActive(true); });
    closeSettingsButton->onClick.Add(this, [this] { settingsTab->SetActive(false); });
}

}  // namespace kio
