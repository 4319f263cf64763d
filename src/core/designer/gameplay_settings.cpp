/*
 * Ties the board's settings to their keys in the designer file and builds their loader. Get() is
 * declared in designer_asset.h but defined in asset_reader.h, which ordinary users of the settings
 * do not include, so the instantiation at the end is what their calls link to.
 */
#include "core/designer/gameplay_settings.h"

#include "core/designer/asset_reader.h"

namespace kio {

void GameplaySettingsSO::ShuffleConfig::Fields(JsonFields& f) {
    // The string is the key in the file and the second argument the member it fills. A member can
    // be renamed alone, but a changed string no longer matches existing files.
    f("rotateDurMin", rotateDurMin);
    f("rotateDurMax", rotateDurMax);
    f("rotateAmount", rotateAmount);
    f("rotateEase", rotateEase);
    f("centerStartEase", centerStartEase);
    f("centerEndEase", centerEndEase);
    f("isCenterDistConstant", isCenterDistConstant);
    f("constantCenterDist", constantCenterDist);
}

void GameplaySettingsSO::Fields(JsonFields& f) {
    f("tileScaleUpTD", tileScaleUpTD);
    f("tileScaleDownTD", tileScaleDownTD);
    f("tileMoveTD", tileMoveTD);
    f("tileMoveDiscardSpeed", tileMoveDiscardSpeed);
    f("tileMoveDiscardDelayBetween", tileMoveDiscardDelayBetween);
    f("tileRemoveTD", tileRemoveTD);
    f("tileRemoveAtLevelEndTD", tileRemoveAtLevelEndTD);
    f("tileRemoveDelay", tileRemoveDelay);
    f("blockFrontDarknessOnTD", blockFrontDarknessOnTD);
    f("blockFrontDarknessOffTD", blockFrontDarknessOffTD);
    f("blockAppearTD", blockAppearTD);
    f("blockFallTD", blockFallTD);
    f("blockFallDelayBetween", blockFallDelayBetween);
    f("blockFallDelayBetweenTotalMax", blockFallDelayBetweenTotalMax);
    f("stage2SlideTD", stage2SlideTD);
    f("blockWidth", blockWidth);
    f("maxBlockCount", maxBlockCount);
    f("discardPileDist", discardPileDist);
    f("checkCollisionBoxSize", checkCollisionBoxSize);
    f("blockDeckDist", blockDeckDist);
    // A nested object, whose keys are those listed in ShuffleConfig::Fields.
    f("shuffleConfig", shuffleConfig);
    f("waitBetweenPreboosters", waitBetweenPreboosters);
    // Clips stand in the file as names, which JsonTraits<AudioClip> turns into handles with
    // LoadClip.
    f("popAudios", popAudios);
    f("startNewGameAudio", startNewGameAudio);
    f("loseAudio", loseAudio);
    f("playOnAudio", playOnAudio);
    f("goToSecondStageAudio", goToSecondStageAudio);
    f("discardAudio", discardAudio);
    f("undoClickAudio", undoClickAudio);
    f("undoFitAudio", undoFitAudio);
    f("shuffleAudio", shuffleAudio);
    f("blockSnapToBoardAudios", blockSnapToBoardAudios);
    f("goldenCollectStartAudios", goldenCollectStartAudios);
    f("goldenCollectEndAudio", goldenCollectEndAudio);
    f("tileClickAudios", tileClickAudios);
}

template struct DesignerAsset<GameplaySettingsSO>;

}  // namespace kio
