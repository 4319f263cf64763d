/*
 * Puts the playing screen together under one root object and publishes its parts through the
 * static fields of GameplayServices, where the other board classes look them up. BuildBoard goes
 * from back to front: background, field, piles, blocks, covering graph, then the HUD on a canvas
 * of its own. BuildGameManager adds the manager whose events and state drive those parts.
 */
#include "gameplay/board/board_builder.h"

#include "gameplay/board/backgrounds/ambient_loop_player.h"
#include "gameplay/board/backgrounds/bg_manager.h"
#include "gameplay/board/boosters/booster_manager.h"
#include "gameplay/board/boosters/pile_manager.h"
#include "gameplay/board/field/block_board.h"
#include "gameplay/board/field/block_visual_manager.h"
#include "gameplay/board/field/blocks_manager.h"
#include "gameplay/board/hud/stage_bar.h"
#include "gameplay/board/menus/settings_menu.h"
#include "gameplay/board/root/game_manager.h"
#include "gameplay/board/root/gameplay_services.h"
#include "gameplay/board/tutorial/tutorial_manager.h"
#include "ui/kit/screens.h"

namespace kio {

void BuildBoard(Object& root, WarningPrefabsSO warnings) {
    root.AddChild("GameplayServices").Add<GameplayServices>();

    GameplayServices::bgManager =
        kit::ScreenCanvas(root, "Background", {SortingLayer::Background, 0}).Add<Gameplay_BgManager>();
    BuildAmbientLoopPlayer(root);

    GameplayServices::blockBoard = BuildBlockBoard(root);
    GameplayServices::pileManager = BuildPileManager(root);
    GameplayServices::blocksManager = BuildBlocksManager(root);
    GameplayServices::blockVisualManager = root.AddChild("CoveringGraph").Add<Gameplay_BlockVisualManager>();

    Object& hud = kit::ScreenCanvas(root, "Hud");
    GameplayServices::gameplayFrameTop = hud.AddChild("FrameTop", AtTop(284.9f));
    GameplayServices::gameplayFrameBottom = hud.AddChild("FrameBottom", AtBottom(350));
    GameplayServices::stageBar = BuildStageBar(hud);
    BuildSettingsButton(hud, std::move(warnings));
    // The three booster buttons and the infinite booster box enter themselves in GameplayServices
    // inside this call, so only the manager is assigned here.
    GameplayServices::boosterManager = BuildBoosters(hud);
}

Ref<Gameplay_GameManager> BuildGameManager(Object& root) {
    const auto manager = root.AddChild("GameManager").Add<Gameplay_GameManager>();
    // The builder itself is stored, not called, so no tutorial exists yet.
    manager->tutorialManagerPrefab = BuildTutorialManager;
    // The booster manager, the piles and the action buttons dereference this entry in their
    // OnCreate, so it has to be set before those run.
    return GameplayServices::gameManager = manager;
}

}  // namespace kio
