/*
 * Runs the settings panel and the buttons of the languages popup. The panel keeps no copy of what
 * it shows: a click changes the audio manager, the cloud link or the profile, and then ShowToggles
 * or SetFacebookAndAppleButton reads that state again. The sign-ins are coroutines that wait for
 * an id, link it and end in OnLinked, which either refreshes the rows or leaves for the splash
 * scene. A language button stores its language and loads Home again.
 */
#include "home/settings/settings_panel.h"

#include "cloud/cloudsave/cloud_save.h"
#include "cloud/social/social_manager.h"
#include "core/audio/audio_manager.h"
#include "core/scenes/scene_transition_manager.h"
#include "core/services/services.h"
#include "core/startup/sdk_initializer.h"
#include "engine/canvas/image.h"
#include "engine/text/text.h"
#include "home/account/apple_sign_in_manager.h"
#include "home/account/facebook_manager.h"
#include "home/settings/support_mail.h"
#include "home/settings/terms_popup.h"
#include "platform/device/version.h"
#include "services/analytics/analytics_manager.h"
#include "social/teams/change_name_popup.h"
#include "ui/buttons/juicy_button.h"
#include "ui/loading/block_input.h"
#include "ui/popups/popup.h"
#include "ui/sorters/sorter.h"
#include "ui/widgets/ui_skin.h"

namespace kio {
namespace {

namespace Transitions = SceneTransitionManager;
using CloudSave::ConnectFBResult;

// The numbers are places in the lists that AddSwitch fills: 0 is the green look without the
// stroke, 1 the grey one with it.
void ShowLook(UISkin& skin, bool on) { skin.Init(on ? 0 : 1); }

}  // namespace

void SettingsPanel::Open() { popup->Open(); }

void SettingsPanel::Close() { popup->Close(); }

void SettingsPanel::Start() {
    SetFacebookAndAppleButton();
    AnalyticsManager::LogFirebaseEvent("c_open_settings");

    // The list may be empty, as BuildSettingsPanel leaves it; the popup's own way to close does
    // not depend on it.
    for (const auto& button : closeButtons) button->onClick.Add(this, &SettingsPanel::Close);
    contactButton->onClick.Add(this, &SettingsPanel::ContactUsClicked);
    languagesButton->onClick.Add(this, &SettingsPanel::LanguagesClicked);
    facebookSignInButton->onClick.Add(this, &SettingsPanel::FacebookClicked);
    facebookSignOutButton->onClick.Add(this, &SettingsPanel::FacebookSignOutClicked);
    appleSignInButton->onClick.Add(this, &SettingsPanel::AppleClicked);
    appleSignOutButton->onClick.Add(this, &SettingsPanel::AppleSignOutClicked);
    changeNameButton->onClick.Add(this, &SettingsPanel::ChangeNameClicked);
    termsButton->onClick.Add(this, &SettingsPanel::TermsClicked);

    // The events keep the names that the dashboards know, whichever way a switch goes.
    soundButton->onClick.Add(this, [this] {
        AnalyticsManager::LogFirebaseEvent("c_settings_sound_off");
        Services::audioManager->SetSoundOn(!Services::audioManager->SoundOn());
        // Has to follow the change, because the look is read back from the audio manager and not
        // passed along.
        ShowToggles();
    });
    musicButton->onClick.Add(this, [this] {
        AnalyticsManager::LogFirebaseEvent("c_settings_music_off");
        Services::audioManager->SetMusicOn(!Services::audioManager->MusicOn());
        ShowToggles();
    });
    vibrationButton->onClick.Add(this, [this] {
        AnalyticsManager::LogFirebaseEvent("c_settings_vibration_off");
        Services::audioManager->SetVibrationOn(!Services::audioManager->VibrationOn());
        ShowToggles();
    });

    Strings::SetTextViaKeyFormat(versionText, "settings_version", GameVersion());
    ShowToggles();
}

// Draws all three switches whichever was clicked, so the handlers need not say what changed, and
// Start can use it for the first look.
void SettingsPanel::ShowToggles() {
    ShowLook(*soundButtonSkin, Services::audioManager->SoundOn());
    ShowLook(*musicButtonSkin, Services::audioManager->MusicOn());
    ShowLook(*vibrationButtonSkin, Services::audioManager->VibrationOn());
}

void SettingsPanel::SetFacebookAndAppleButton() {
    const bool linked = CloudSave::IsFaceConnected();
    // The two rows get opposite values, so one of them shows at any time.
    facebookSignInPanel->SetActive(!linked);
    facebookSignOutPanel->SetActive(linked);
    // This desktop, like a device without it, offers no sign-in of the device's maker.
    appleSignInPanel->SetActive(false);
    appleSignOutPanel->SetActive(false);

    const auto profile = SocialManager::userSocialData();
    // The profile is tested before its count is read, as there may be none. A count of 0 means
    // that the one change is still unused; ChangeNameClicked raises it to 1, and the next call
    // hides the row.
    changeNamePanel->SetActive(Transitions::curScene == Transitions::Scene::Home &&
                               SocialManager::status() == SocialManager::Status::Set && profile &&
                               profile->nicknameChangeCount == 0);
    // Comes after all the switching above, so that the rows are stacked as they now show and
    // hidden ones leave no gap.
    sorter->Sort(false);
}

void SettingsPanel::ContactUsClicked() {
    AnalyticsManager::LogFirebaseEvent("c_settings_contact_us");
    SupportMail::Open(Strings::Get("settings_email_title"), SupportMail::Body("settings_email_text"));
}

// Instantiated at each click, so LanguageButton::Start marks the language that is current at that
// moment.
void SettingsPanel::LanguagesClicked() { languagesPopupPrefab.Instantiate()->Open(); }

void SettingsPanel::TermsClicked() { termsPopupPrefab.Instantiate()->popup->Open(); }

Task<> SettingsPanel::ChangeNameClicked() {
    const auto answer = co_await changeNamePopupPrefab.Instantiate()->OpenAsync();
    // An empty answer means that no name was given: nothing is sent and the one change is not used
    // up.
    if (!answer) co_return;
    // Made after the name popup has answered, so it covers the wait for the server alone. It is a
    // local of the coroutine and goes on each way out.
    const LoadingIcon loading(0.5f);
    if (!co_await SocialManager::ChangeNickname(answer->name)) co_return;
    // The profile may have been fetched anew meanwhile: change the one there is now.
    if (const auto profile = SocialManager::userSocialData()) {
        profile->nickname = answer->name;
        // Counted here as well, so that the refresh below hides the row without fetching the
        // profile again.
        ++profile->nicknameChangeCount;
    }
    SetFacebookAndAppleButton();
}

Task<> SettingsPanel::FacebookClicked() {
    AnalyticsManager::LogFirebaseEvent("c_settings_facebook_login");
    // Lives in the coroutine's frame, so input stays blocked through both the login and the
    // linking, and is freed on either way out.
    const BlockInput block;
    const auto userId = co_await FacebookManager::LoginAsync();
    // Without an id there is nothing to link, and the rows stay as they are.
    if (!userId) co_return;
    OnLinked(co_await CloudSave::ConnectFB(*userId));
}

void SettingsPanel::FacebookSignOutClicked() {
    AnalyticsManager::LogFirebaseEvent("c_settings_facebook_logout");
    CloudSave::DisconnectFB();
    // Reads IsFaceConnected again, so it has to come after the disconnect.
    SetFacebookAndAppleButton();
}

// Takes the same path as FacebookClicked with an id from another source, and shares OnLinked.
// SetFacebookAndAppleButton keeps its row switched off.
Task<> SettingsPanel::AppleClicked() {
    AnalyticsManager::LogFirebaseEvent("c_settings_apple_login");
    const BlockInput block;
    const auto userId = co_await AppleSignInManager::LoginWithAppleIdAsync();
    if (!userId) co_return;
    OnLinked(co_await CloudSave::ConnectApple(*userId));
}

void SettingsPanel::AppleSignOutClicked() {
    AnalyticsManager::LogFirebaseEvent("c_settings_apple_logout");
    CloudSave::DisconnectApple();
    SetFacebookAndAppleButton();
}

void SettingsPanel::OnLinked(ConnectFBResult result) {
    switch (result) {
        case ConnectFBResult::FoundPresentAccount:
            // The start-up path loads the progress that the account owns, whatever its date, and comes home with it.
            CloudSave::isLoaded = false;
            // Both flags are set before the scene is asked for, so that the start-up path finds
            // them.
            SDKInitializer::forceCloudUser = true;
            Transitions::LoadScene(Transitions::Scene::Splash);
            break;
        case ConnectFBResult::ConnectedToThisDevice: SetFacebookAndAppleButton(); break;
        // A failed linking changes no row, so the sign-in row remains for another try.
        case ConnectFBResult::Failed: break;
    }
}

// Sets the sprite, the letters and the colour once. No later update is needed, since picking
// another language loads the scene again.
void LanguageButton::Start() {
    const bool selected = language == Strings::curLang();
    buttonImage->SetSprite(selected ? buttonSelected : buttonUnselected);
    Strings::SetMaterial(textField, selected ? textSelected : textUnselected, language);
    textField->SetColor(selected ? colorSelected : colorUnselected);
    button->onClick.Add(this, &LanguageButton::OnClick);
}

void LanguageButton::OnClick() {
    // A tap on the language already in use ends here and spares a reload of Home.
    if (language == Strings::curLang()) return;
    // Stored before Home is loaded, because its texts are built in the current language.
    Strings::SetCurLang(language);
    Transitions::LoadScene(Transitions::Scene::Home);
}

}  // namespace kio
