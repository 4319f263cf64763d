/*
 * Asks before the player leaves a level, then loads the home scene. The home button closes the
 * settings panel and opens the popup if some warning can be shown, or else a yes/no question. The
 * popup steps through its warnings in HomeClicked and ends in ReturnHome. Both ways finish in
 * LeaveLevel, which records the source of leaving before it asks for the scene.
 */
#include "gameplay/board/menus/quit_level.h"

#include <algorithm>

#include "core/localization/strings.h"
#include "core/scenes/scene_transition_manager.h"
#include "core/services/services.h"
#include "gameplay/board/menus/settings_menu.h"
#include "gameplay/board/root/game_manager.h"
#include "gameplay/board/root/halts_play.h"
#include "services/analytics/analytics_manager.h"
#include "ui/kit/kit.h"
#include "ui/popups/popup.h"
#include "ui/popups/popup_manager.h"

namespace kio {
namespace {

void LeaveLevel() {
    AnalyticsManager::LogFirebaseEventWithLevel("c_levelin_setting_home_quit");
    Gameplay_GameManager::gameplayLeaveSource = GameplayLeaveSource::Settings;
    SceneTransitionManager::LoadScene(SceneTransitionManager::Scene::Home);
}

}  // namespace

void Gameplay_HomeButton::Start() { button->onClick.Add(this, &Gameplay_HomeButton::Clicked); }

Task<> Gameplay_HomeButton::Clicked() {
    settingsPanel->Close();
    if (Gameplay_QuitLevelPopup::HasWarningsToShow(warningPrefabsSO)) {
        Instantiate(BuildQuitLevelPopup, SceneRoot(), warningPrefabsSO)->popup->Open();
    } else if (co_await Services::popupManager->ShowPopupYesNoAsync(Strings::Get("warning_are_you_sure"),
                                                                    Strings::Get("quit_level_warning"))) {
        LeaveLevel();
    }
}

bool Gameplay_QuitLevelPopup::HasWarningsToShow(const WarningPrefabsSO& warnings) {
    return std::ranges::any_of(warnings.warningPrefabs, [](const auto& warning) { return warning.CanShow(); });
}

// Reads fields that BuildQuitLevelPopup sets after it adds the component, so it must not run
// before they are filled. The warnings are filtered once, here, and later taps follow that list
// even if CanShow would answer differently by then.
void Gameplay_QuitLevelPopup::OnCreate() {
    for (const auto& warning : warningPrefabsSO.warningPrefabs) {
        if (warning.CanShow()) warningsToShow_.push_back(warning.prefab);
    }
    homeButton->onClick.Add(this, &Gameplay_QuitLevelPopup::HomeClicked);
    HomeClicked();
}

// The counter is the index of the next warning. With two warnings, the call from OnCreate shows
// the first, the first tap shows the second, and the second tap leaves.
void Gameplay_QuitLevelPopup::HomeClicked() {
    if (warningCounter_ >= warningsToShow_.size()) {
        ReturnHome();
        return;
    }
    Destroy(curWarning_);
    curWarning_ = warningsToShow_[warningCounter_++].Instantiate(*warningParent);
}

Task<> Gameplay_QuitLevelPopup::ReturnHome() {
    // The scene change waits until the popup has finished closing.
    co_await popup->Close();
    LeaveLevel();
}

Ref<Gameplay_QuitLevelPopup> BuildQuitLevelPopup(Object& parent, WarningPrefabsSO warnings) {
    const auto dialog = kit::Dialog(parent, "QuitLevelPopup", {.titleKey = "warning_are_you_sure", .height = 980});
    const auto view = dialog.root->Add<Gameplay_QuitLevelPopup>();
    dialog.root->Add<HaltsPlay>();
    view->popup = dialog.popup;
    view->warningParent = dialog.body->AddChild("Warning", AtTop(295).Sized(820, 560));
    view->homeButton = kit::Button(*dialog.body, "QuitButton", ButtonLook::Coral, AtBottom(105), "quit_level_button");
    view->warningPrefabsSO = std::move(warnings);
    return view;
}

}  // namespace kio
