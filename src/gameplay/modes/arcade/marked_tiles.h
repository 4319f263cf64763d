// The arcade modes that turn whole matches of their deal into special tiles.
#pragma once

#include "engine/audio/audio_clip.h"
#include "gameplay/modes/arcade/arcade.h"

namespace kio {

class SimpleFloatingRewardVisual;

/// One face becomes demons. Each that enters the tray pulls another uncovered tile in after it.
class GameModeExecutor_KioDemons : public OneStageArcade {
public:
    float waitBeforeAction = 0.1f;
    AudioClip matchAudio;

private:
    void GenerateTileIndexes() override;
    void SetDemonTiles();
    void OnAfterAddToBoard(Ref<BlockVisual> block) override;
    Task<> AddRandomBlockToBoard();
};

/// Some matches are of coins or of an undo, and pay as they are made.
class GameModeExecutor_KioTreasures : public OneStageArcade {
public:
    /// In matches.
    int goldTileCount = 5;
    int undoTileCount = 1;
    Prefab<SimpleFloatingRewardVisual> goldRewardPrefab;
    Prefab<SimpleFloatingRewardVisual> undoRewardPrefab;

private:
    void GenerateTileIndexes() override;
    void SetGoldAndBoosterTiles();
    /// Gives `face` to that many matches of ordinary tiles, or to as many as there are.
    void MarkMatches(int face, int count);
    void OnAfterMatchMade(const BlockList& matchedBlocks) override;
};

}  // namespace kio
