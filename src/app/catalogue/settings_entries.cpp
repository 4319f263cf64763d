#include "app/catalogue/tables.h"
#include "cloud/cloudsave/cloud_save.h"
#include "core/audio/audio_manager.h"
#include "core/services/services.h"
#include "engine/text/text_field.h"
#include "home/settings/settings_panel.h"
#include "home/settings/terms_popup.h"
#include "social/teams/change_name_popup.h"
#include "ui/popups/popup.h"

namespace kio {
namespace {

/// Everything switched on, or everything off and the progress linked to an account.
void OpenSettings(bool on) {
    AudioManager& audio = *Services::audioManager;
    audio.SetSoundOn(on);
    audio.SetMusicOn(on);
    audio.SetVibrationOn(on);
    CloudSave::SetFaceID(on ? "" : "sample-account");
    Instantiate(BuildSettingsPanel, SceneRoot())->Open();
}

void OpenChangeName() {
    const auto popup = Instantiate(BuildChangeNamePopup, SceneRoot());
    popup->nameInputField->SetText("Kio Master");
    popup->OpenAsync();
}

}  // namespace

std::vector<CatalogueEntry> SettingsEntries() {
    return {
        {"SettingsPanel", [] { OpenSettings(true); }},
        {"SettingsPanelLinkedAndMuted", [] { OpenSettings(false); }},
        {"LanguagesPopup", [] { Instantiate(BuildLanguagesPopup, SceneRoot())->Open(); }},
        {"TermsPopup", [] { Instantiate(BuildTermsPopup, SceneRoot())->popup->Open(); }},
        {"ChangeNamePopup", OpenChangeName},
    };
}

}  // namespace kio
