/*
 * Shows the splash screen, the start-up failure message, the debug panel and two layout test
 * tools. The simple ones build a view and set its state. The two tools are added to the scene as
 * components, get their fields filled in, and do their work on the last call, so the fields have
 * to be set before it.
 */
#include "app/catalogue/tables.h"
#include "app/debug/debug_layer.h"
#include "app/debug/layout_checkers.h"
#include "app/debug/test_tools.h"
#include "app/splash/splash_screen.h"
#include "core/debug/debug_options.h"
#include "core/designer/sprite_tables.h"
#include "core/services/services.h"
#include "data/user/user.h"
#include "engine/canvas/box_collider.h"
#include "engine/canvas/camera.h"
#include "engine/engine.h"
#include "gameplay/board/field/blocks_manager.h"
#include "gameplay/board/root/gameplay_services.h"
#include "gameplay/board/tiles/block_visual.h"
#include "ui/popups/popup_manager.h"

namespace kio {
namespace {

// Passes itself to its base as the template argument; the constructor fills in the title and
// options, and OpenDebugPanel opens it once the debug layer has been built.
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

void OpenBlockGenerator() {
    constexpr int kColumns = 7;
    // Hides every root object that has no camera, leaving the blocks alone in view. The generator
    // is added afterwards, or it would be hidden too.
    for (const Ref<Object>& object : SceneRoot().children()) object->SetActive(object->Get<Camera>() != nullptr);
    Camera::main()->SetOrthographicSize(15);

    const auto generator = SceneRoot().AddChild("BlockGenerator").Add<Test_BlockGenerator>();
    generator->tiles = SpriteArraySO::Get("tiles").data;
    generator->prefab = [](Object& parent) -> Ref<Object> {
        // Read before the tile is built under the same parent, so the first tile gets 0.
        const int index = parent.childCount();
        Object& tile = BuildBlockVisual(parent)->object();
        tile.Get<BoxCollider>()->SetEnabled(false);
        // Seven columns centred on zero, with rows going down from 5. Index 9 is column 2, row 1:
        // (2 - 3, 5 - 1) * 2.3 = (-2.3, 9.2).
        tile.SetPosition(Vec2(index % kColumns - kColumns / 2, 5 - index / kColumns) * 2.3f);
        return tile;
    };
    generator->Place();
}

void OpenCamSetterTest() {
    const auto checker = SceneRoot().AddChild("CamSetterTest").Add<CamSetterTest>();
    checker->object().Add<Gizmos>();
    // These references come from the running board, which is why the entry needs a level.
    checker->gameplayFrameTop = GameplayServices::gameplayFrameTop;
    checker->gameplayFrameBottom = GameplayServices::gameplayFrameBottom;
    checker->blocksParent = GameplayServices::blocksManager->blocksParent;
    checker->SetBlockPositions();
}

}  // namespace

std::vector<CatalogueEntry> StartUpEntries() {
    return {{"SplashScreen", OpenSplashScreen},
            {"StartUpFailure", OpenStartUpFailure},
            {"DebugPanel", OpenDebugPanel},
            {"BlockGenerator", OpenBlockGenerator},
            {"CamSetterTest", OpenCamSetterTest, CatalogueEntry::Needs::Level}};
}

}  // namespace kio
