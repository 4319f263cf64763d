/*
 * Handles the clicks of the terms popup. Two buttons open pages whose addresses come from the
 * settings, and one copies the player's id. Deleting the account asks first, then waits for the
 * server, and on success flags the deletion and restarts from the splash scene.
 */
#include "home/settings/terms_popup.h"

#include "cloud/cloudsave/cloud_save.h"
#include "core/localization/strings.h"
#include "core/scenes/scene_transition_manager.h"
#include "core/services/services.h"
#include "core/startup/sdk_initializer.h"
#include "data/user/user.h"
#include "engine/input/input.h"
#include "engine/text/markup.h"
#include "home/settings/support_mail.h"
#include "platform/device/device.h"
#include "platform/storage/settings.h"
#include "services/analytics/analytics_manager.h"
#include "ui/buttons/juicy_button.h"
#include "ui/loading/block_input.h"
#include "ui/popups/popup.h"
#include "ui/popups/popup_manager.h"

namespace kio {
namespace {

namespace Transitions = SceneTransitionManager;

// `member` names an entry of the "consent" settings, such as "termsUrl".
void OpenPage(std::string_view member) { Device::OpenUrl(Settings::Get("consent")[member].AsString()); }

}  // namespace

void TermsPopup::Start() {
    termsButton->onClick.Add(this, &TermsPopup::TermsClicked);
    privacyPolicyButton->onClick.Add(this, &TermsPopup::PrivacyPolicyClicked);
    deleteAccountButton->onClick.Add(this, &TermsPopup::DeleteAccountClicked);
    playerIDButton->onClick.Add(this, &TermsPopup::PlayerIdClicked);
    // The id may come from the server: it is shown as it stands.
    Strings::SetTextViaKeyFormat(playerIDText, "settings_player_id", EscapeMarkup(CloudSave::GetDeviceID()));
}

void TermsPopup::TermsClicked() {
    AnalyticsManager::LogFirebaseEvent("c_settings_TermsOfCondtn");
    OpenPage("termsUrl");
}

void TermsPopup::PrivacyPolicyClicked() {
    AnalyticsManager::LogFirebaseEvent("c_settings_PrivPolcy");
    OpenPage("privacyUrl");
}

void TermsPopup::PlayerIdClicked() {
    // Copies the raw id, without the escaping that the label needs.
    Clipboard::SetText(CloudSave::GetDeviceID());
    Services::popupManager->ShowFloatingText(Strings::Get("player_id_copied"));
}

Task<> TermsPopup::DeleteAccountClicked() {
    const bool confirmed = co_await Services::popupManager->ShowPopupYesNoAsync(Strings::Get("delete_account_title"),
                                                                                Strings::Get("delete_account_text"));
    if (!confirmed) co_return;
    LoadingIcon loading(0.5f);
    if (!co_await User::DeleteUser()) {
        // Removed by hand, so that the icon is gone before the message appears; on success it
        // stays until the coroutine ends.
        loading.Dispose();
        Services::popupManager->ShowFloatingTextConnectionProblem();
        co_return;
    }
    // Reached after the server has confirmed, and set before the splash scene is asked for, so
    // that start-up finds it.
    SDKInitializer::isUserDeleted = true;
    Transitions::LoadScene(Transitions::Scene::Splash);
}

void TermsPopup::SendDeleteMail() {
    SupportMail::Open("ACCOUNT DELETION for Kio Duro", SupportMail::Body("settings_email_text"));
}

}  // namespace kio
