#pragma once

#include <vector>

#include "core/designer/template_tables.h"
#include "core/input/back_button_manager.h"
#include "core/tween/tween_data.h"
#include "engine/engine.h"

namespace kio {

class ButtonBase;
class Canvas;
class Image;
class UISkin;

/// The strip of buttons that unfolds under the gear. It does not pause play.
class Gameplay_SettingsPanel : public Component, public IBackButtonListener {
public:
    Ref<Canvas> canvas;
    Ref<Image> bg;
    TweenDataFloat bgShowTD;
    /// Shown one after another.
    std::vector<Ref<Object>> buttons;
    TweenDataFloat buttonShowTD;
    float buttonShowDelay = 0.1f;
    std::vector<Ref<ButtonBase>> closeButtons;

    void Close() { DestroyObject(); }

    void Start() override;
    void OnBackButtonPressed() override { Close(); }

private:
    void ShowButtons();
};

/// The gear. The back key presses it too.
class Gameplay_SettingsButton : public Component, public IBackButtonListener {
public:
    Ref<ButtonBase> button;
    Prefab<Gameplay_SettingsPanel> settingsPanelPrefab;
    TweenDataFloat showTD;
    TweenDataFloat hideTD;

    void OpenSettingsPanel() { settingsPanelPrefab.Instantiate(); }
    void Show() { Scale(showTD); }
    void Hide() { Scale(hideTD); }

    void OnCreate() override;
    void OnBackButtonPressed() override { OpenSettingsPanel(); }

private:
    void Scale(const TweenDataFloat& scale);
};

/// Switches one of the player's audio settings. Look 0 is on, look 1 off.
class Gameplay_AudioSwitch : public Component {
public:
    Ref<UISkin> skin;
    Ref<ButtonBase> button;

    void Start() override;

private:
    virtual bool IsOn() const = 0;
    virtual void SetOn(bool on) = 0;

    void ShowLook();
};

class Gameplay_MusicButton : public Gameplay_AudioSwitch {
    bool IsOn() const override;
    void SetOn(bool on) override;
};

class Gameplay_SoundButton : public Gameplay_AudioSwitch {
    bool IsOn() const override;
    void SetOn(bool on) override;
};

/// The warnings are those of the panel's way home.
Ref<Gameplay_SettingsButton> BuildSettingsButton(Object& canvas, WarningPrefabsSO warnings);

}  // namespace kio
