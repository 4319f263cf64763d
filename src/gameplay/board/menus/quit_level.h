#pragma once

#include <vector>

#include "core/designer/template_tables.h"
#include "engine/engine.h"

namespace kio {

class ButtonBase;
class Gameplay_SettingsPanel;
class Popup;

/// Leaves the level: after the warnings that apply, or else after a plain question.
class Gameplay_HomeButton : public Component {
public:
    Ref<ButtonBase> button;
    Ref<Gameplay_SettingsPanel> settingsPanel;
    WarningPrefabsSO warningPrefabsSO;

    Task<> Clicked();

    void Start() override;
};

/// Shows what leaving would cost, one warning for each tap on its button, and then leaves. Play pauses meanwhile.
class Gameplay_QuitLevelPopup : public Component {
public:
    Ref<Popup> popup;
    Ref<Object> warningParent;
    Ref<ButtonBase> homeButton;
    WarningPrefabsSO warningPrefabsSO;

    static bool HasWarningsToShow(const WarningPrefabsSO& warnings);

    void HomeClicked();
    Task<> ReturnHome();

    void OnCreate() override;

private:
    std::vector<Prefab<>> warningsToShow_;
    std::size_t warningCounter_ = 0;
    Ref<Object> curWarning_;
};

/// Opening its popup shows the first warning. A warning has 820 x 560 to fill.
Ref<Gameplay_QuitLevelPopup> BuildQuitLevelPopup(Object& parent, WarningPrefabsSO warnings);

}  // namespace kio
