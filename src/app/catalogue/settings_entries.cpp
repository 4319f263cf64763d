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

/// Everything switched on, or everything off and the progress linked to an account. The link is only shown: the
/// player's own identity comes back once the panel has read it.
Task<> OpenSettings(bool on) {
    AudioManager& audio = *Services::audioManager;
    audio.SetSoundOn(on);
    audio.SetMusicOn(on);
    audio.SetVibrationOn(on);
    const std::string faceId = CloudSave::GetFaceID();
    CloudSave::SetFaceID(on ? "" : "sample-account");
    const auto panel = Instantiate(BuildSettingsPanel, SceneRoot());
    panel->Open();
    co_await WaitFrames(panel, 2);
    CloudSave::SetFaceID(faceId);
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
