/*
 * Leads the player through a short list of tiles, one tap at a time, while the game is halted.
 * OnCreate collects the targets, subscribes to the blocks manager and halts the game. After that
 * NextStage runs once for the start and once for each tile about to be added to the board, moving
 * the finger and the forced clickability on to the next target. When the targets run out, it
 * unsubscribes and resumes the game.
 */
#include "gameplay/board/tutorial/tutorial_manager.h"

#include "core/tween/tween_utils.h"
#include "core/utils/collections.h"
#include "gameplay/board/field/blocks_manager.h"
#include "gameplay/board/root/game_manager.h"
#include "gameplay/board/root/gameplay_services.h"
#include "gameplay/board/tiles/block_visual.h"
#include "gameplay/board/tiles/world_picture.h"

namespace kio {
namespace {

Ref<Object> BuildFinger(Object& parent) {
    Object& root = parent.AddChild("Finger");
    Object& hand = WorldPicture(root, "Hand", "ui/hand", 20)->object();
    hand.SetLocalScale(1.4f);
    hand.SetLocalPosition({-0.3f, 0.25f});
    // The hand swings on its own child object, which leaves the root's position and scale free for
    // NextStage to set.
    Tweens::LocalMove(hand, {0.05f, -0.3f}, 0.45f).SetEase(Ease::InOutSine).SetLoops(kEndless, LoopType::Yoyo);
    return root;
}

}  // namespace

void Gameplay_TutorialManager::OnCreate() {
    Gameplay_BlocksManager& blocks = *GameplayServices::blocksManager;
    for (const int index : blockIndexes) {
        const Ref<BlockVisual> block = index < Utils::Count(blocks.allBlocks) ? blocks.allBlocks[index] : nullptr;
        // A single missing, covered or frozen target ends the method before the subscription and
        // the halt, so the level plays on as usual.
        if (!block || !block->isInFront() || block->tileData.isFrozen) return;
        targetBlocks_.push_back(block);
    }
    blocks.OnBeforeBlockAddedToBoard.Add(this, &Gameplay_TutorialManager::OnBlockAdded);
    GameplayServices::gameManager->SetGameState(GameState::Halted);
    NextStage();
}

void Gameplay_TutorialManager::NextStage() {
    // stage_ counts the targets already shown, so the tile just tapped is at stage_ - 1. With
    // three targets the calls find stage_ at 0, 1, 2 and 3, and the last of them ends the
    // tutorial.
    if (stage_ > 0) targetBlocks_[stage_ - 1]->forceIsClickable = false;
    Destroy(instantiatedFinger_);
    if (stage_ >= targetBlocks_.size()) {
        GameplayServices::blocksManager->OnBeforeBlockAddedToBoard.RemoveAll(this);
        GameplayServices::gameManager->ResumeFromHalt();
        return;
    }
    BlockVisual& target = *targetBlocks_[stage_++];
    target.forceIsClickable = true;
    instantiatedFinger_ = fingerPrefab.Instantiate(object());
    instantiatedFinger_->SetPosition(target.object().position().xy() + fingerPosOffset);
    TweenUtils::DOScale(instantiatedFinger_, fingerAppearTD);
}

Ref<Gameplay_TutorialManager> BuildTutorialManager(Object& parent) {
    const auto view = parent.AddChild("Tutorial").Add<Gameplay_TutorialManager>();
    view->fingerPrefab = BuildFinger;
    view->fingerAppearTD = TweenDataFloat(1, 0.25f, Ease::OutBack).StartingAt(0);
    return view;
}

}  // namespace kio
