// The arcade modes whose twist lies in the deal.
#pragma once

#include "engine/audio/audio_clip.h"
#include "gameplay/modes/arcade/arcade.h"

namespace kio {

class Gameplay_FrozenTileManager;

/// A smaller tray, and one more face.
class GameModeExecutor_KioChallenge : public GameModeExecutor_Arcade {
public:
    int boardSizeValue = 6;

private:
    int boardSize() const override { return boardSizeValue; }
    void SetStages() override { ++stages[1].uniqueTileCount; }
};

/// Two make a match, among many more faces.
class GameModeExecutor_KioPairs : public GameModeExecutor_Arcade {
public:
    int blocksRequiredToMatchValue = 2;

    int blocksRequiredToMatch() const override { return blocksRequiredToMatchValue; }

private:
    void SetStages() override;
};

/// Four make a match, with a larger tray and fewer faces.
class GameModeExecutor_KioQuadruplets : public GameModeExecutor_Arcade {
public:
    int blocksRequiredToMatchValue = 4;

    int blocksRequiredToMatch() const override { return blocksRequiredToMatchValue; }

private:
    int boardSize() const override { return 8; }
    void SetStages() override;
};

/// A daily puzzle follows as a third stage.
class GameModeExecutor_KioOdyssey : public GameModeExecutor_Arcade {
    void SetStages() override;
};

/// Some tiles show their face only once they are taken.
class GameModeExecutor_KioMystery : public OneStageArcade {
public:
    float questionMarkTileRatio = 0.2f;
    AudioClip revealAudio;

private:
    void SetTiles(int stage) override;
    void SetQuestionTiles();
    void OnBeforeAddToBoard(Ref<BlockVisual> block) override;
};

/// Some tiles of each stage are frozen.
class GameModeExecutor_KioWinter : public GameModeExecutor_Arcade {
public:
    float frozenTileRatio = 0.1f;
    Prefab<Gameplay_FrozenTileManager> frozenTileManagerPrefab;

private:
    void InstantiateBlocks(int stage) override;
    void InitFrozenTileManager();

    Ref<Gameplay_FrozenTileManager> frozenTileManager_;
};

/// Five different faces side by side make a match. Each of the five is dealt equally often.
class GameModeExecutor_KioFives : public OneStageArcade {
public:
    int blocksRequiredToMatch() const override { return 5; }

private:
    void SetStages() override;
    void GenerateTileIndexes() override;
    /// Whatever its face, the tile joins the end of the leading run of different faces.
    void AddBlockToBoard(Ref<BlockVisual> block) override;
    bool IsMatch(std::span<const Ref<BlockVisual>> window) const override;
};

}  // namespace kio
