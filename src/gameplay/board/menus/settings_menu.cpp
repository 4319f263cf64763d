/*
 * Runs the settings menu of a level: the gear opens the panel, the panel unfolds its buttons, and
 * the switches turn music and sound on or off. The gear appears and disappears on the game
 * manager's events, so that manager must be in place before the gear is created. The switches keep
 * no state of their own and ask the audio manager each time.
 */
#include "gameplay/board/menus/settings_menu.h"

#include "core/audio/audio_manager.h"
#include "core/services/services.h"
#include "core/tween/tween_utils.h"
#include "engine/canvas/image.h"
#include "gameplay/board/root/game_manager.h"
#include "gameplay/board/root/gameplay_services.h"
#include "ui/buttons/button_base.h"
#include "ui/popups/popup.h"
#include "ui/widgets/ui_skin.h"

namespace kio {

void Gameplay_SettingsPanel::Start() {
    Popup::BringToFront(*canvas);
    Services::backButtonManager->Listen(this);
    for (const auto& button : closeButtons) button->onClick.Add(this, &Gameplay_SettingsPanel::Close);
    ShowButtons();
}

void Gameplay_SettingsPanel::ShowButtons() {
    TweenUtils::DOColorAlpha(bg, bgShowTD);
    // The delay grows by one step for each button: with a step of 0.1 the third starts at 0.2.
    float delay = 0;
    for (const auto& button : buttons) {
        TweenUtils::DOScale(button, buttonShowTD.Delayed(delay));
        delay += buttonShowDelay;
    }
}

void Gameplay_SettingsButton::OnCreate() {
    Services::backButtonManager->Listen(this);
    button->onClick.Add(this, &Gameplay_SettingsButton::OpenSettingsPanel);
    GameplayServices::gameManager->OnShowGameUI.Add(this, &Gameplay_SettingsButton::Show);
    GameplayServices::gameManager->OnHideGameUI.Add(this, &Gameplay_SettingsButton::Hide);
}

void Gameplay_SettingsButton::Scale(const TweenDataFloat& scale) {
    // A hide can arrive while the show is still running, and two tweens would then pull at the
    // same scale.
    Tweens::Kill(object());
    TweenUtils::DOScale(object(), scale);
}

void Gameplay_AudioSwitch::Start() {
    ShowLook();
    button->onClick.Add(this, [this] {
        SetOn(!IsOn());
        ShowLook();
    });
}

void Gameplay_AudioSwitch::ShowLook() { skin->Init(IsOn() ? 0 : 1); }

bool Gameplay_MusicButton::IsOn() const { return Services::audioManager->MusicOn(); }

void Gameplay_MusicButton::SetOn(bool on) { Services::audioManager->SetMusicOn(on); }

bool Gameplay_SoundButton::IsOn() const { return Services::audioManager->SoundOn(); }

void Gameplay_SoundButton::SetOn(bool on) { Services::audioManager->SetSoundOn(on); }

}  // namespace kio
