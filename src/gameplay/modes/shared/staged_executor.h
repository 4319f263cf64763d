#pragma once

#include <string>
#include <vector>

#include "engine/graphics/sprite.h"
#include "gameplay/board/root/game_mode_executor.h"
#include "gameplay/board/root/game_state.h"
#include "gameplay/flow/win/win_panel.h"

namespace kio {

struct SpriteArraySO;

/// What all modes share beyond the tray: stages that are dealt and played one after another, and the two ends.
///
/// A mode's start fills `stages`, calls `LayOut` and `GenerateTileIndexes`, and awaits `StartFirstStage`.
class StagedExecutor : public GameModeExecutor {
public:
    static constexpr int kTraySize = 7;

    const SpriteArraySO* tilesSO = nullptr;

    int curStage() const { return curStage_; }

    /// Starts the next stage, or wins after the last.
    void OnStageCompleted() override;

    // Unless a mode says otherwise, giving up costs nothing.
    int GetPathOfSuccessLastValue() const override { return 0; }
    int GetCollectedGoldenTiles() const override { return 0; }
    int GetCollectedPearlTiles() const override { return 0; }
    bool DoesLoseLife() const override { return false; }
    bool DoesLoseWatersPath() const override { return false; }

protected:
    using GameWinPanelSettings = GameWinPanel::GameWinPanelSettings;
    using GameWinPanelCustomSettings = GameWinPanel::GameWinPanelCustomSettings;

    static void SetGameState(GameState state);
    /// One slot more with the plus-one prebooster.
    static int PreboostedTraySize();

    /// An empty last one is laid out, and not played.
    std::vector<StageData> stages;
    /// For each stage, the face of every field tile.
    std::vector<std::vector<int>> tiles;

    /// Its first two: no more are ever played.
    void SetStagesOf(const LevelData& level) { stages = {level.stages[0], level.stages[1]}; }
    int stageCount() const;
    /// Sets the tray size and the tile library, and fits the stages onto the screen.
    void LayOut(int traySize, float extraBottom = 0);
    virtual const std::vector<Sprite>& TileLibrary() const;

    /// Fills `tiles`: the first stage from the first faces, the others from all that are unlocked.
    virtual void GenerateTileIndexes();
    virtual int GetUniqueTileCount(int stage) const { return stages[stage].uniqueTileCount; }
    // Each appends that stage's list to `tiles`.
    void GenerateTileIndexesForStageSimple(int stage);
    void GenerateTileIndexesForStage(int stage);
    void DealFaces(int stage, const std::vector<int>& pool);
    std::vector<int> LaterStagePool(int stage) const;

    /// The two texts are the breadcrumbs of its start and its end.
    Task<> StartFirstStage(std::string dealing = "Instantiating blocks", std::string ready = "Stage 1 initialized");
    virtual void InstantiateBlocks(int stage);
    /// The stage's own faces if it has any, or else the generated ones.
    virtual void SetTiles(int stage);
    virtual void SetStageBar(int stage) = 0;
    /// Between a cleared stage and the next.
    virtual Task<> BeforeNextStage() { return {}; }
    /// Between the arrival of a stage's tiles and play: the preboosters.
    virtual Task<> BeforePlay(int stage);

    static void PlayStartSound();
    /// Sets `GameWon`. False when the level was won already, and must not pay again.
    bool MarkWon();
    void OpenWinPanel(const GameWinPanelSettings& settings) const;
    void OpenWinPanel(const GameWinPanelCustomSettings& settings) const;
    // These two set `LostGame` and open the lose panel.
    void LoseByFullTray(LevelType panelType);
    void LoseByTimeOut(Action getMoreTime);
    /// The continue after a full tray.
    virtual void PlayOn();
    /// Ends any other continue: its sound, and back to play.
    static void ResumePlay();

private:
    Task<> StartNextStage();
    Task<> BeginPlay(std::string breadcrumb);
    void Lose(LevelType panelType, bool isTimeOut, Action playOn);

    int curStage_ = 0;
    bool won_ = false;
};

}  // namespace kio
