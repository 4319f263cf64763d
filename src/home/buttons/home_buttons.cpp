/*
 * Gives each small piece of the home page its behaviour: one start-up check for new players, two
 * click handlers, a self-hiding side button, a flicker loop and a one-second text timer. The
 * components share no state with one another.
 */
#include "home/buttons/home_buttons.h"

#include "core/localization/strings.h"
#include "core/time/timer_manager.h"
#include "core/tween/tween_utils.h"
#include "data/user/user.h"
#include "engine/canvas/image.h"
#include "engine/engine.h"
#include "home/settings/settings_panel.h"
#include "home/tabs/menu_tab_slider.h"
#include "platform/device/device.h"
#include "ui/buttons/button_base.h"

namespace kio {

void PlayButtonCenterer::Start() {
    if (User::cur().level() != 1) return;
    bottomPanel->SetActive(false);
    tabSlider->SetEnabled(false);
    decorationButton->SetActive(false);
    playButton->SetAnchoredX(0);
}

void Home_SettingsButton::Start() {
    button->onClick.Add(this, [this] { settingsPanelPrefab.Instantiate()->Open(); });
}

void Home_SideButton::Hide() {
    object().SetActive(false);
    OnHide();
}

// The fades are started but not awaited, so the two waits alone set the rhythm: with the default
// values, hidden for 3 s, shown for 0.5 s, and so on.
Task<> Home_RemoveAdsButtonFx::Flicker() {
    for (;;) {
        co_await Wait(this, noiseShowDelay);
        TweenUtils::DOColorAlpha(noiseGraphic2, noiseShowAlphaTD);
        co_await Wait(this, noiseShowDur);
        TweenUtils::DOColorAlpha(noiseGraphic2, noiseHideAlphaTD);
    }
}

void CrosspromoGameButton::Start() {
    button->onClick.Add(this, [this] { Device::OpenUrl(uri); });
}

void LoadingText::Start() {
    TimerManager::OneSecondStatic.Add(this, [this] {
        // Runs through 1, 2, 3, 0, so the fourth tick clears the dots and the count starts again.
        dotCount = (dotCount + 1) % 4;
        Strings::SetText(textField, Strings::Get("shop_price_loading") + std::string(dotCount, '.'));
    });
}

}  // namespace kio
