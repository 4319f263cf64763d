/*
 * Drives one tile through its looks, moves and taps. A click leads to AddToBoard, which hands the
 * tile to the game mode; Move carries it, and OnMoveCompleted runs the caller's callback and the
 * landing effect. Discard and Undo use the same Move but end in ReturnToField, which makes the
 * tile tappable again. isInteractable_ gates taps, isOnItsWayToBoard_ marks a flight to the tray,
 * and isInFrontVisually_ remembers the look last asked for.
 */
#include "gameplay/board/tiles/block_visual.h"

#include <cmath>
#include <utility>

#include "core/audio/audio_manager.h"
#include "core/designer/gameplay_settings.h"
#include "core/designer/sprite_tables.h"
#include "core/tween/tween_utils.h"
#include "core/utils/collections.h"
#include "engine/canvas/box_collider.h"
#include "engine/canvas/groups.h"
#include "engine/canvas/renderers.h"
#include "gameplay/board/field/block_visual_manager.h"
#include "gameplay/board/field/blocks_manager.h"
#include "gameplay/board/root/game_manager.h"
#include "gameplay/board/root/game_mode_executor.h"
#include "gameplay/board/root/gameplay_services.h"
#include "ui/buttons/button_helpers.h"

namespace kio {
namespace {

constexpr float kRevealSeconds = 0.33f;

const GameplaySettingsSO& Tuning() { return GameplayServices::gameplaySettings(); }

Sprite FaceOf(const TileData& data) {
    const CustomTileSprites& special = CustomTileSprites::Get();
    // The question mark wins over the tile index, which stays stored underneath for
    // RemoveQuestionMark to reveal.
    if (data.isQuestionMark) return special.questionMarkTileSprite;
    switch (data.tileIndex) {
        case TileFace::kYinYang: return special.yinYangTileSprite;
        case TileFace::kCoin: return special.coinTileSprite;
        case TileFace::kUndo: return special.undoTileSprite;
        case TileFace::kDemon: return special.demonTileSprite;
        case TileFace::kPearl: return special.pearlTileSprite;
        case TileFace::kPearlClosed: return special.pearlClosedTileSprite;
        default: return GameplayServices::blocksManager->tileLibrary.at(data.tileIndex);
    }
}

void SetDepth(Object& object, float z) { object.SetPosition({object.position().xy(), z}); }

}  // namespace

void BlockVisual::SetSiblingIndex(int siblingIndex) {
    siblingIndex_ = siblingIndex;
    object().SetLocalPosition({object().localPosition().xy(), DepthOf(siblingIndex)});
}

bool BlockVisual::isInFront() const {
    return Utils::IndexOfItem(GameplayServices::blockVisualManager->blocksInFront, handle()) >= 0;
}

bool BlockVisual::isClickable() const {
    return forceIsClickable || (!GameplayServices::gameManager->preventInput() && isInteractable_ && isInFront());
}

void BlockVisual::SetInteractable(bool interactable) {
    isInteractable_ = interactable;
    // A flying tile must not swallow a quick tap on the one it passes.
    collider->SetEnabled(interactable);
}

// Looks

void BlockVisual::SetTile(int tileIndex) {
    tileData.tileIndex = tileIndex;
    tileRenderer->SetSprite(FaceOf(tileData));
}

void BlockVisual::RemoveQuestionMark() {
    const auto mark = visual->AddChild("QuestionMark").Add<SpriteRenderer>();
    // The old sprite is copied before SetTile replaces it, so one picture fades out while the
    // other fades in.
    mark->SetSprite(tileRenderer->sprite());
    mark->sortingOrder = kFaceOrder;
    Tweens::Fade(mark, 0, kRevealSeconds).OnComplete(mark, [mark] { mark->DestroyObject(); });

    // Cleared before SetTile, because FaceOf would otherwise pick the question mark again.
    tileData.isQuestionMark = false;
    SetTile(tileData.tileIndex);
    tileRenderer->SetAlpha(0);
    Tweens::Fade(tileRenderer, 1, kRevealSeconds);
}

void BlockVisual::SetVisibility(bool isSupposedToBeInFront) {
    if (!alive() || isInFrontVisually_ == isSupposedToBeInFront) return;
    const bool lit = isInFrontVisually_ = isSupposedToBeInFront;
    const TweenDataFloat& fade = lit ? Tuning().blockFrontDarknessOffTD : Tuning().blockFrontDarknessOnTD;
    // A tile in the pile is not darkened when it gets covered, but one coming to the front is lit
    // up wherever it lies.
    if (lit || !isInPile) {
        Tweens::Kill(frontDarkness);
        TweenUtils::DOColorAlpha(frontDarkness, fade);
    }
    if (isInDeck) {
        Tweens::Kill(tileRenderer);
        // Enabled before the fade, since a renderer left off by an earlier hiding would fade in
        // unseen; once hidden it is turned off again.
        tileRenderer->SetEnabled(true);
        TweenUtils::DOColorAlpha(tileRenderer, fade.EndingAt(lit ? 1 : 0)).OnComplete(this, [this, lit] {
            tileRenderer->SetEnabled(lit);
        });
    }
    OnVisibilityChanged(lit);
}

void BlockVisual::SetVisibilityInstant(bool isFront) {
    isInFrontVisually_ = isFront;
    // Only a covered deck tile loses its face; other covered tiles are just darkened.
    SetLook(isFront ? 0 : Tuning().blockFrontDarknessOnTD.value, isFront || !isInDeck);
    OnVisibilityChanged(isFront);
}

void BlockVisual::SetLook(float darkness, bool showsFace) {
    // Running fades are stopped first, or they would overwrite the values set here.
    Tweens::Kill(frontDarkness);
    Tweens::Kill(tileRenderer);
    frontDarkness->SetAlpha(darkness);
    tileRenderer->SetEnabled(showsFace);
    tileRenderer->SetAlpha(showsFace ? 1 : 0);
}

// Moves

void BlockVisual::AddToBoard() {
    // Taps are shut off first, so a second tap cannot add the tile again while it flies.
    SetInteractable(false);
    SetLook(0, true);
    GameplayServices::gameManager->gameModeExecutor->AddBlock(this);
    isCollideable = false;
    sortingGroup->sortingOrder = 1;
    // Tray tiles share their depth, so this lets it pass over them.
    object().SetAsLastSibling();
    AudioManagerExtension::Play(Utils::GetRandom(Tuning().tileClickAudios));
    // Tells OnMoveCompleted that this flight ends in the tray, which earns it the snap sound and
    // the squash.
    isOnItsWayToBoard_ = true;
}

void BlockVisual::Move(Vec3 targetPos, Arrival onComplete, std::optional<float> delay,
                       std::optional<float> customSpeed) {
    moveTween_.Kill();
    shaker->Stop();
    // Depth jumps to the target's at once, so only x and y change during the flight.
    SetDepth(object(), targetPos.z);
    TweenDataVector3 move = Tuning().tileMoveTD.EndingAt(targetPos);
    // The tween is speed-based, so what Lasting sets here is read as a speed and not as seconds.
    if (customSpeed) move = move.Lasting(*customSpeed);
    if (delay) move = move.Delayed(*delay);
    moveTween_ =
        TweenUtils::DOMove(object(), move).SetSpeedBased().OnComplete(this, [this, onComplete = std::move(onComplete)] {
            OnMoveCompleted(onComplete);
        });
}

void BlockVisual::OnMoveCompleted(const Arrival& onComplete) {
    if (onComplete) onComplete(this);
    // The callback may have ended the tile, hence the alive() test. The exchange clears the flag
    // in the same step, so a later move does not play the landing again.
    if (!std::exchange(isOnItsWayToBoard_, false) || !alive()) return;
    AudioManagerExtension::Play(Utils::GetRandom(Tuning().blockSnapToBoardAudios));
    Tweens::Kill(visual);
    TweenUtils::DOScale(visual, TweenDataVector3({1, 1}, 0.18f, Ease::OutBack).StartingAt({1.08f, 0.88f}));
}

void BlockVisual::ReturnToField() {
    SetInteractable(true);
    sortingGroup->sortingOrder = 0;
    isCollideable = true;
}

void BlockVisual::Discard(Vec3 targetPos) {
    // It may still be flying in, and must not land on the pile as if in the tray.
    isOnItsWayToBoard_ = false;
    // Comes before Move, whose target takes the depth the tile has by then.
    GameplayServices::blocksManager->PutOnTop(*this);
    const auto land = [this](Ref<BlockVisual> self) {
        ReturnToField();
        GameplayServices::blockVisualManager->BlockDiscarded(self);
        GameplayServices::blocksManager->CheckStageEnd();
    };
    Move({targetPos.xy(), object().position().z}, land, {}, Tuning().tileMoveDiscardSpeed);
}

void BlockVisual::Undo(Vec3 pos, bool wasOnPile, std::function<void(Ref<BlockVisual>, bool)> onComplete) {
    isOnItsWayToBoard_ = false;
    Move(pos, [this, wasOnPile, onComplete = std::move(onComplete)](Ref<BlockVisual> self) {
        // As in Discard, the tile is back in its field state before the callback and the stage
        // check run.
        ReturnToField();
        onComplete(self, wasOnPile);
        GameplayServices::blocksManager->CheckStageEnd();
    });
}

void BlockVisual::StartShuffleAnim(Tween tween) {
    moveTween_ = std::move(tween);
    shaker->Stop();
    SetInteractable(false);
}

void BlockVisual::EndShuffleAnim() {
    // A tile caught in mid-move is put on whole units, so 3.4 becomes 3, with its depth kept; one
    // at rest stays where it is.
    if (isMoving()) {
        const Vec3 at = object().position();
        object().SetPosition({std::nearbyint(at.x), std::nearbyint(at.y), at.z});
    }
    SetInteractable(true);
}

// Taps

void BlockVisual::ShowPressed(bool pressed) {
    Tweens::Kill(visual);
    if (pressed) {
        TweenUtils::DOScale(visual, Tuning().tileScaleUpTD);
        return;
    }
    // A quick tap lets go before the squash has shown. The release then starts from the squash, so that every tap
    // is felt.
    const float squash = Tuning().tileScaleUpTD.value, rest = Tuning().tileScaleDownTD.value;
    // With a squash of 1.1 and a rest of 1, say, a tile at 1.07 is 0.03 from the squash, within
    // half the distance of 0.05, and eases back from there; at 1.02 it is set to 1.1 first.
    const bool shown = std::abs(visual->localScale().x - squash) <= std::abs(rest - squash) / 2;
    TweenUtils::DOScale(visual, shown ? Tuning().tileScaleDownTD : Tuning().tileScaleDownTD.StartingAt(squash));
}

void BlockVisual::OnPointerDown(const PointerEvent&) {
    if (!isClickable()) return;
    // A frozen tile shakes but does not count as pressed, so the release has nothing to undo.
    if (tileData.isFrozen) {
        shaker->Shake();
        AudioManagerExtension::Play(frozenShakeAudio);
        return;
    }
    isPressed_ = true;
    sortingGroup->sortingOrder = 1;
    ShowPressed(true);
}

void BlockVisual::OnPointerUp(const PointerEvent&) {
    if (std::exchange(isPressed_, false)) ShowPressed(false);
    // A tile already sent to the tray is no longer interactable and keeps its raised order for the
    // flight.
    if (isInteractable_) sortingGroup->sortingOrder = 0;
}

void BlockVisual::OnPointerClick(const PointerEvent&) {
    if (isClickable() && !tileData.isFrozen) AddToBoard();
}

void BlockVisual::OnPointerEnter(const PointerEvent&) {
    if (isPressed_ && isClickable()) ShowPressed(true);
}

void BlockVisual::OnPointerExit(const PointerEvent&) {
    // isPressed_ stays set, so sliding back onto the tile shows the press again.
    if (isPressed_) ShowPressed(false);
}

}  // namespace kio
