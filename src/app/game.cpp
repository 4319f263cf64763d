#include "app/game.h"

#include <algorithm>
#include <chrono>

#include "app/debug/debug_layer.h"
#include "app/scenes/scenes.h"
#include "core/library/thread_dispatcher.h"
#include "core/services/component_event_emitter.h"
#include "core/services/services.h"
#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/canvas/canvas.h"
#include "engine/object/prefab.h"
#include "engine/object/scene.h"
#include "engine/render/renderer.h"
#include "engine/runtime/frame.h"
#include "engine/task/main_thread.h"
#include "engine/text/fonts/font.h"
#include "engine/text/fonts/glyph_budget.h"
#include "engine/text/layout/line_breaks.h"
#include "platform/device/device.h"
#include "platform/storage/files.h"
#include "platform/storage/prefs.h"
#include "platform/storage/settings.h"
#include "services/outside_services.h"
#include "ui/kit/warm_up.h"
#include "ui/loading/loading_screen.h"
#include "ui/popups/popup.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/sorting.h"

namespace kio {
namespace {

constexpr std::chrono::seconds kLongestFarewell{2};
/// Of a frame's 16.7 ms of the game thread's own work, what may go into pictures of glyphs not seen before: enough
/// for a popup in one script to show whole in its first frames, and little enough to leave a frame that opens a popup
/// within half its time.
constexpr double kGlyphMillisecondsPerFrame = 3;
/// What the graphics device may hold for each pixel of the screen before the least recently drawn pages of pictures go:
/// 127 MB on a phone of 1080 x 1920, which shares that memory with the system and every other app, and where a game
/// that keeps within a few hundred megabytes in all is not the one stopped in the background. The fullest screen, a
/// room behind a page of pictures with the kit's and the text's pages, needs about half of it, so that going back to
/// the screen before still finds its pages.
constexpr double kTextureBytesPerScreenPixel = 64;

/// Pausing starts an upload of the player, which the end of the process would cut off.
void LetRequestsFinish() {
    const auto deadline = std::chrono::steady_clock::now() + kLongestFarewell;
    for (MainThread::RunPosted(); MainThread::pendingWorkCount() > 0; MainThread::RunPosted()) {
        const std::chrono::duration<double> left = deadline - std::chrono::steady_clock::now();
        if (left.count() <= 0) return;
        MainThread::AwaitPendingWork(left.count());
    }
}

}  // namespace

void StartGame(const GameOptions& options) {
    Check(Assets::ShippedRootExists(), "the game's assets are missing from " + Assets::ShippedRoot());
    if (!options.userDir.empty()) UserFolder::SetPath(options.userDir);
    Check(Files::MakeFolder(UserFolder::Path()), "cannot make the user folder " + UserFolder::Path());
    Files::RemoveStaleDrafts(UserFolder::Path());
    if (!options.server.empty()) Settings::Override("cloud", "serverOverride", options.server);
    Device::SetOffline(options.offline);
    // A popup in many scripts then shows its names over a few frames, rather than stall the one that opens it.
    GlyphBudget::SetMillisecondsPerFrame(kGlyphMillisecondsPerFrame);
    Renderer::SetTextureBudget(kTextureBytesPerScreenPixel);
    Font::MakeOutlinesOnWorkers(true);
    ReadThaiDictionaryAhead();
    OnAfterPause().Add(kForever, Prefs::Save);

    ConnectOutsideServices();
    ComponentEventEmitter::Init();
    ThreadDispatcher::Init();
    if (options.debug) Instantiate(BuildDebugLayer, PersistentRoot());
    Scenes::Define(0, {"Splash", BuildSplashScene});
    Scenes::Define(1, {"Home", BuildHomeScene, {kit::WarmUp}});
    Scenes::Define(2, {"Gameplay", BuildGameplayScene});
    Scenes::Load(0);
}

void StopGame() {
    SetPaused(true);
    LetRequestsFinish();
    QuitEngine();
    Prefs::Save();
}

bool IsInputBlocked() {
    const Ref<PopupManager> popups = Services::popupManager;
    if (Scenes::loading() || !popups) return true;
    if (popups->IsInputBockerOpen() || popups->isLoadingIconShown()) return true;
    if (!PersistentRoot().GetInChildren<LoadingScreen>()) return false;
    return std::ranges::none_of(SceneRoot().GetAllInChildren<Popup>(),
                                [](const Ref<Popup>& popup) { return popup->canvas->sortKey() > Sorting::kSplash; });
}

}  // namespace kio
