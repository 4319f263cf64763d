#include "app/catalogue/tables.h"
#include "app/debug/debug_layer.h"
#include "app/splash/splash_screen.h"
#include "core/debug/debug_options.h"
#include "core/services/services.h"
#include "data/user/user.h"
#include "engine/engine.h"
#include "ui/popups/popup_manager.h"

namespace kio {
namespace {

struct SamplePage : DebugOptionsContainerBaseGeneric<SamplePage> {
    SamplePage() {
        title = "Player";
        options = {{"+100 coins", [] { User::cur().AddGold(100); }},
                   {"Next level", [] { User::cur().SetLevel(User::cur().level() + 1); }},
                   {"Close", Close}};
    }
};

void OpenSplashScreen() {
    const auto splash = Instantiate(BuildSplashScreen, SceneRoot());
    splash->object().SetParent(SceneRoot());
    splash->SetProgress(0.6f);
}

void OpenStartUpFailure() {
    Services::popupManager->ShowPopupOkWithKeys("startup_failed_title", "startup_failed_text", "try_again");
}

void OpenDebugPanel() {
    Instantiate(BuildDebugLayer, SceneRoot());
    SamplePage::Open();
}

}  // namespace

std::vector<CatalogueEntry> StartUpEntries() {
    return {{"SplashScreen", OpenSplashScreen}, {"StartUpFailure", OpenStartUpFailure}, {"DebugPanel", OpenDebugPanel}};
}

}  // namespace kio
