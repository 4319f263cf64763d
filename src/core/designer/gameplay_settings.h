/*
 * Holds the tunable values of the board as one plain record, reached through the Get() functions
 * inherited from DesignerAsset. Callers share a const instance, so these values are read and not
 * changed during play. The initializers are what a new instance holds before its file is applied.
 */
#pragma once

#include <vector>

#include "core/designer/designer_asset.h"
#include "core/tween/tween_data.h"
#include "engine/audio/audio_clip.h"

namespace kio {

/// The board's timings, sizes and sounds. Distances are in board units.
struct GameplaySettingsSO : DesignerAsset<GameplaySettingsSO> {
    // Grouped as its own JSON object, so it needs its own Fields. With the initial values a turn
    // of 720 degrees is two full rotations, which at 2 to 3 seconds means 360 down to 240 degrees
    // a second.
    struct ShuffleConfig {
        float rotateDurMin = 2;
        float rotateDurMax = 3;
        /// Degrees.
        float rotateAmount = 720;
        Ease rotateEase = Ease::InOutSine;
        Ease centerStartEase = Ease::InSine;
        Ease centerEndEase = Ease::OutSine;
        bool isCenterDistConstant = true;
        float constantCenterDist = 4;

        void Fields(JsonFields& f);
    };

    TweenDataFloat tileScaleUpTD;
    TweenDataFloat tileScaleDownTD;
    TweenDataVector3 tileMoveTD;
    float tileMoveDiscardSpeed = 1;
    float tileMoveDiscardDelayBetween = 0.15f;
    TweenDataFloat tileRemoveTD;
    TweenDataFloat tileRemoveAtLevelEndTD;
    float tileRemoveDelay = 0.15f;
    TweenDataFloat blockFrontDarknessOnTD;
    TweenDataFloat blockFrontDarknessOffTD;
    TweenDataFloat blockAppearTD;
    TweenDataFloat blockFallTD;
    float blockFallDelayBetween = 0.1f;
    float blockFallDelayBetweenTotalMax = 1;
    TweenDataFloat stage2SlideTD;
    float blockWidth = 2;
    int maxBlockCount = 7;
    float discardPileDist = 0.2f;
    float checkCollisionBoxSize = 1.2f;
    float blockDeckDist = 0.24f;
    ShuffleConfig shuffleConfig;
    float waitBetweenPreboosters = 0.3f;

    std::vector<AudioClip> popAudios;
    AudioClip startNewGameAudio;
    AudioClip loseAudio;
    AudioClip playOnAudio;
    AudioClip goToSecondStageAudio;
    AudioClip discardAudio;
    AudioClip undoClickAudio;
    AudioClip undoFitAudio;
    AudioClip shuffleAudio;
    std::vector<AudioClip> blockSnapToBoardAudios;
    std::vector<AudioClip> goldenCollectStartAudios;
    AudioClip goldenCollectEndAudio;
    std::vector<AudioClip> tileClickAudios;

    // A member added above stays at its initializer until it is named here as well.
    void Fields(JsonFields& f);
};

}  // namespace kio
