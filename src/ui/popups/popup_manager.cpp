// The manager's creation and its covers: the input blocker, the spinner and the loading screen.
#include "ui/popups/popup_manager.h"

#include <utility>

#include "core/scenes/scene_transition_manager.h"
#include "core/services/services.h"
#include "ui/dialogs/stock_dialogs.h"
#include "ui/kit/kit.h"
#include "ui/loading/input_blocker.h"
#include "ui/loading/loading_screen.h"
#include "ui/message_boxes/floating_text.h"
#include "ui/message_boxes/message_boxes.h"
#include "ui/popups/sorting.h"

namespace kio {

void PopupManager::OnCreate() {
    // If Provide refuses this manager, it stops here: no scene handler, no camera and no loading
    // screen.
    if (!Services::Provide(Services::popupManager, this)) return;
    SceneTransitionManager::OnBeforeSceneLoadAttempted.Add(this, [this](SceneTransitionManager::Scene scene) {
        if (scene == SceneTransitionManager::Scene::Splash) ShowLoadingScreenInstant();
    });
    FollowCamera(this, canvas);
    ShowLoadingScreenInstant();
}

void PopupManager::ShowInputBlocker() {
    // Runs on each call, also when the blocker is already open. The count decides when it closes:
    // after two shows the first hide leaves 1 and the blocker stays, and the second reaches 0 and
    // closes it.
    inputBlocker->Open();
    ++inputBlockerCount_;
}

void PopupManager::HideInputBlocker() {
    // A hide without a matching show is ignored, which keeps the count from going below zero and
    // swallowing a later show.
    if (inputBlockerCount_ > 0 && --inputBlockerCount_ == 0) inputBlocker->Close();
}

bool PopupManager::IsInputBockerOpen() const { return inputBlocker->object().activeInHierarchy(); }

void PopupManager::ShowFullScreenLoadingIcon() {
    if (!isLoadingIconShown()) instantiatedFullScreenLoadingIcon_ = fullScreenLoadingIconPrefab.Instantiate();
}

void PopupManager::HideFullScreenLoadingIcon() {
    // The field is emptied before the icon is destroyed, so the icon already counts as not shown
    // and a repeated call does nothing.
    if (const auto icon = std::exchange(instantiatedFullScreenLoadingIcon_, nullptr)) icon->DestroyObject();
}

Task<> PopupManager::ShowLoadingScreen() {
    // A screen that is already up, or still animating in, is left as it is, and the caller gets an
    // empty task instead of that animation's.
    if (instantiatedLoadingScreen_) return {};
    ShowLoadingScreenInstant();
    return instantiatedLoadingScreen_->Open();
}

void PopupManager::ShowLoadingScreenInstant() {
    // Created under the persistent root, not on this manager's canvas, and at most one is held at
    // a time.
    if (!instantiatedLoadingScreen_) instantiatedLoadingScreen_ = loadingScreenPrefab.Instantiate(PersistentRoot());
}

void PopupManager::HideLoadingScreen() {
    // The manager lets go of the screen before closing it, so a show that follows makes a new one
    // instead of finding the one on its way out.
    if (const auto screen = std::exchange(instantiatedLoadingScreen_, nullptr)) screen->Close();
}

// The prefabs are set to builder functions, so the dialogs are made when they are instantiated;
// only the input blocker is built here. The prebooster popups and the shop are left unset, and the
// former must be filled before ShowPreboostersPopup looks one up.
Ref<PopupManager> BuildPopupManager(Object& parent) {
    Object& root = kit::ScreenCanvas(parent, "PopupManager", Sorting::kNotices);
    const auto manager = root.Add<PopupManager>();
    manager->canvas = root.Get<Canvas>();
    manager->inputBlocker = BuildInputBlocker(root);
    manager->popupOkPrefab = BuildPopupOk;
    manager->popupYesNoPrefab = BuildPopupYesNo;
    manager->noInternetPopupPrefab = BuildNoInternetPopup;
    manager->floatingTextPrefab = BuildFloatingText;
    manager->simpleMessageBoxPrefab = BuildSimpleMessageBox;
    manager->fullScreenLoadingIconPrefab = BuildFullScreenLoadingIcon;
    manager->loadingScreenPrefab = BuildLoadingScreen;
    return manager;
}

}  // namespace kio
