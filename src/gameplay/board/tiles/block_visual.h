#pragma once

#include <functional>
#include <optional>

#include "engine/audio/audio_clip.h"
#include "engine/engine.h"
#include "engine/input/pointer.h"
#include "engine/tween/tween.h"
#include "gameplay/board/tiles/tile_data.h"

namespace kio {

class BoxCollider;
class ObjectShaker;
class SortingGroup;
class SpriteRenderer;

/// One tile, on the field, in the tray or on a pile.
class BlockVisual : public Component, public IPointerHandler {
public:
    using Arrival = std::function<void(Ref<BlockVisual>)>;

    // Sorting orders within a tile. Shells and ice take those between the face and the shade.
    static constexpr int kBodyOrder = 0;
    static constexpr int kFaceOrder = 1;
    static constexpr int kShadeOrder = 10;

    /// The first child: what scales under the finger and shakes. Whatever a tile wears goes below it.
    Ref<Object> visual;
    Ref<SpriteRenderer> tileRenderer;
    Ref<SpriteRenderer> frontDarkness;
    /// Order 1 while pressed, flying or in the tray; 0 at rest on the field.
    Ref<SortingGroup> sortingGroup;
    Ref<BoxCollider> collider;
    Ref<ObjectShaker> shaker;
    AudioClip frozenShakeAudio;

    TileData tileData;
    /// Takes part in the covering test.
    bool isCollideable = true;
    /// A covered deck tile shows no face.
    bool isInDeck = false;
    /// Never cleared. Tiles cover only those with the same value.
    bool isInPile = false;
    /// Tappable whatever else holds.
    bool forceIsClickable = false;

    /// True when it is lit, false when it is darkened.
    Event<bool> OnVisibilityChanged;

    /// A higher one lies above a lower one.
    int siblingIndex() const { return siblingIndex_; }
    void SetSiblingIndex(int siblingIndex);
    static float DepthOf(int siblingIndex) { return -0.1f * static_cast<float>(siblingIndex); }

    bool isMoving() const { return moveTween_.playing(); }
    /// No tile covers it.
    bool isInFront() const;
    bool isInFrontVisually() const { return isInFrontVisually_; }
    bool isInteractable() const { return isInteractable_; }
    bool isClickable() const;

    void SetTile(int tileIndex);
    /// Cross-fades to the real face.
    void RemoveQuestionMark();
    void SetVisibility(bool isSupposedToBeInFront);
    void SetVisibilityInstant(bool isFront);
    void ToggleColliders(bool enabled) { isCollideable = enabled; }

    /// What a tap does: sends it to the tray.
    void AddToBoard();
    /// In place of any running move. The speed is in world units a second.
    void Move(Vec3 targetPos, Arrival onComplete, std::optional<float> delay = {},
              std::optional<float> customSpeed = {});
    /// Flies onto a pile, above every other tile.
    void Discard(Vec3 targetPos);
    void Undo(Vec3 pos, bool wasOnPile, std::function<void(Ref<BlockVisual>, bool)> onComplete);
    /// Counts as moving while `tween` plays, and takes no taps until `EndShuffleAnim`.
    void StartShuffleAnim(Tween tween);
    void EndShuffleAnim();
    void Destroy() { DestroyObject(); }

    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;
    void OnPointerClick(const PointerEvent&) override;
    void OnPointerEnter(const PointerEvent&) override;
    void OnPointerExit(const PointerEvent&) override;

private:
    void SetInteractable(bool interactable);
    void ShowPressed(bool pressed);
    void SetLook(float darkness, bool showsFace);
    void OnMoveCompleted(const Arrival& onComplete);
    void ReturnToField();

    int siblingIndex_ = 0;
    bool isInFrontVisually_ = true;
    bool isInteractable_ = true;
    bool isPressed_ = false;
    bool isOnItsWayToBoard_ = false;
    Tween moveTween_;
};

Ref<BlockVisual> BuildBlockVisual(Object& parent);

}  // namespace kio
