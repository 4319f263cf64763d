#pragma once

#include "core/tween/tween_data.h"
#include "engine/audio/audio_clip.h"
#include "engine/engine.h"
#include "gameplay/board/tiles/tile_data.h"

namespace kio {

class SpriteRenderer;

/// Shows tiles leaving the level: the board darkens, and they spiral one by one into a tornado.
class Gameplay_PreboosterTornadoManager : public Component {
public:
    TweenDataFloat tornadoShowTD;
    TweenDataFloat tornadoHideTD;
    TweenDataFloat darknessShowTD;
    TweenDataFloat darknessHideTD;
    /// From 0 at the tile's place to 1 at the tip.
    TweenDataFloat blockDistChangeTD;
    /// In turns round the tip.
    TweenDataFloat blockRotateTD;
    TweenDataFloat blockScaleTD;
    TweenDataFloat blockDarknessRemoveTD;
    float delayBetweenBlocks = 0.3f;
    /// Only for `SuckRandom`: tiles that the field's list does not hold.
    BlockList allBlocks;

    Ref<SpriteRenderer> darkness;
    Ref<Object> tornadoTip;
    Ref<Object> tornado;
    /// Eases a tile's step out of the darkness.
    Prefab<SpriteRenderer> blockDarknessPrefab;
    AudioClip appearAudioStage1;
    AudioClip appearAudioStage2;

    /// The targets have left the field's list already. They may be covered, or hidden.
    Task<> Use(BlockList targetBlocks, bool isStage2);
    /// Takes the tile out of the covering graph at once, and destroys it at the tip.
    Task<> SuckBlock(Ref<BlockVisual> block);
    /// For trying the effect out.
    void SuckRandom();

private:
    Task<> SuckBlockAfter(float seconds, Ref<BlockVisual> block);
};

/// Keeps its object circling the point where it started.
class PreboosterTornadoFx : public Component {
public:
    float circleSize = 1;
    /// Degrees a second.
    float rotateSpeed = 1;

    void Start() override { center_ = object().position(); }
    void Update() override;

private:
    Vec3 center_;
    float timer_ = 0;
};

Ref<Gameplay_PreboosterTornadoManager> BuildTornado(Object& parent);

}  // namespace kio
