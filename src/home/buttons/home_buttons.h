#pragma once

#include <string>

#include "core/tween/tween_data.h"
#include "engine/base/event.h"
#include "engine/object/component.h"
#include "engine/object/prefab.h"
#include "engine/task/task.h"

namespace kio {

class ButtonBase;
class Image;
class Menu_TabSlider;
class Text;

/// Before the first level is won, leaves the player nothing to do but play.
class PlayButtonCenterer : public Component {
public:
    Ref<Object> bottomPanel;
    Ref<Menu_TabSlider> tabSlider;
    Ref<Object> decorationButton;
    Ref<Object> playButton;

    void Start() override;
};

class SettingsPanel;

/// Opens the settings.
class Home_SettingsButton : public Component {
public:
    Ref<ButtonBase> button;
    Prefab<SettingsPanel> settingsPanelPrefab;

    void Start() override;
};

/// A button of a side column that can take itself away.
class Home_SideButton : public Component {
public:
    /// Once it is inactive: the moment to sort its column.
    Event<> OnHide;

    void Hide();
};

/// Lets static flicker over the remove-ads button now and then.
class Home_RemoveAdsButtonFx : public Component {
public:
    Ref<Image> noiseGraphic2;
    TweenDataFloat noiseShowAlphaTD;
    TweenDataFloat noiseHideAlphaTD;
    float noiseShowDelay = 3;
    float noiseShowDur = 0.5f;

    // Leaving the home page disables it, which ends the routine.
    void OnEnable() override { Flicker(); }

private:
    Task<> Flicker();
};

/// Opens a link in the browser.
class CrosspromoGameButton : public Component {
public:
    Ref<ButtonBase> button;
    std::string uri;

    void Start() override;
};

/// "Loading", with a dot more each second.
class LoadingText : public Component {
public:
    Ref<Text> textField;
    int dotCount = 0;

    void Start() override;
};

}  // namespace kio
