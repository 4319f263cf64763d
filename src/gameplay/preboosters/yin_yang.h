#pragma once

#include <vector>

#include "core/tween/tween_data.h"
#include "engine/audio/audio_clip.h"
#include "engine/engine.h"
#include "engine/graphics/sprite.h"
#include "gameplay/board/tiles/tile_data.h"

namespace kio {

class Animator;
class SpriteRenderer;

/// Turns one tile's face into the yin-yang.
class PreboosterYinYangFx : public Component {
public:
    Ref<SpriteRenderer> icon;
    Sprite spriteNormal;
    /// Drives `SetTileColor`, and calls `AnimEnded` on its last frame.
    Ref<Animator> animator;
    std::vector<AudioClip> appearAudios;
    float audioDelay = 0.27f;

    Task<bool> Play(Ref<BlockVisual> block);
    /// The alpha of the old face.
    void SetTileColor(float alpha);
    void AnimEnded();

private:
    Ref<BlockVisual> block_;
    Promise<bool> promise_;
};

/// Shows two faces becoming one: their tiles spread out over the darkened board, turn one by one, and fly back.
class Gameplay_PreboosterYinYangManager : public Component {
public:
    TweenDataFloat darknessShowTD;
    TweenDataFloat darknessHideTD;
    TweenDataFloat blockScaleUpTD;
    TweenDataFloat blockScaleDownTD;
    /// Only the timing of these two counts.
    TweenDataFloat blockMoveTD;
    TweenDataFloat blockMoveBackTD;
    TweenDataFloat blockShineTD;
    /// How far from its tile a spot is first looked for, and the distance beyond which spots may overlap.
    float randomPosChange = 0.6f;
    float randomPosChangeMax = 7;
    float waitAfterBlockMove = 0.6f;
    float delayBetweenFxs = 0.1f;
    float delayBetweenTotalMax = 2;
    float waitAfterFx = 0.6f;
    Vec2 blockSize{1.5f, 1.5f};

    Ref<SpriteRenderer> darkness;
    Prefab<PreboosterYinYangFx> fxPrefab;
    Prefab<SpriteRenderer> shinePrefab;
    AudioClip appearAudio;
    AudioClip disappearAudio;

    /// The targets may be covered, or hidden. Nothing of them changes but the face.
    Task<> Use(BlockList targetBlocks);

    /// A spot on the screen for each tile, near its place and if possible clear of the others.
    std::vector<Rect> GenerateRandomPositions(const BlockList& blocks) const;
    Rect GenerateRandomPos(Vec2 startPos, const std::vector<Rect>& rects, float spread, Rect screenBounds) const;

private:
    /// How a tile lay on the field.
    struct Home {
        Ref<BlockVisual> block;
        Vec3 localPosition;
        bool wasInFront = false;
        bool wasActive = false;
    };

    Home FlyOut(Ref<BlockVisual> block, Vec2 spot);
    Task<> TurnAll(BlockList blocks);
    Task<> TurnAfter(float seconds, Ref<BlockVisual> block);
    Task<> FlyBack(Home home);
};

Ref<Gameplay_PreboosterYinYangManager> BuildYinYang(Object& parent);

}  // namespace kio
