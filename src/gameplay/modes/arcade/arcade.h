#pragma once

#include <string>
#include <vector>

#include "data/rewards/reward.h"
#include "gameplay/modes/shared/staged_executor.h"

namespace kio {

class Popup;

/// A level of the challenges tab: a random layout played with a twist. It costs no life, and pays only `rewards`.
class GameModeExecutor_Arcade : public StagedExecutor {
public:
    /// The challenges tab sets them before it loads the scene.
    static inline std::vector<Reward> rewards;
    /// What the tab took for the level, given back if its file cannot be read. The first start uses it up.
    static inline int ticketsPaid = 0;

    Prefab<Popup> introPopupPrefab;

    Task<> StartLevel() override;
    void WinLevel() override;
    void LoseLevel() override;

protected:
    /// `ratio` of `count`, to the nearest whole number; a half goes to the even one.
    static int ShareOf(int count, float ratio);

    virtual int boardSize() const { return kTraySize; }
    virtual void BeforeLevelStart();
    /// Makes the stages of this mode from `stages`, which holds the two of the drawn level.
    virtual void SetStages() {}
    virtual void SetCamSize() { LayOut(boardSize()); }
    /// Drops tiles from every stage, so that each is made of whole matches.
    void TrimStages();

    void SetTiles(int stage) override { SetFaces(tiles[stage]); }

private:
    void SetStageBar(int stage) override;
    Task<> BeforePlay(int stage) override { return stage == 0 ? AfterLevelStart() : Task<>(); }
    /// The intro popup, in place of the preboosters.
    Task<> AfterLevelStart();

    std::string selectedLevelId_;
};

/// An arcade mode that plays only the second stage of the drawn level.
class OneStageArcade : public GameModeExecutor_Arcade {
protected:
    void SetStages() override { stages.erase(stages.begin()); }
    void GenerateTileIndexes() override { GenerateTileIndexesForStage(0); }
};

}  // namespace kio
