#pragma once

#include "gameplay/modes/arcade/arcade.h"

namespace kio {

class Gameplay_KioRunBar;

/// An arcade level against a bar that drains while the player can act, and that good play refills.
class RunExecutor : public GameModeExecutor_Arcade {
public:
    // In seconds.
    float timeIncrease = 3;
    float maxTime = 8;
    Prefab<Gameplay_KioRunBar> barPrefab;

    float discardPileHeight() const override { return 3.5f; }

    void OnDestroy() override;

protected:
    void EarnTime();

private:
    void BeforeLevelStart() override;
    void SetCamSize() override;
    void OnTimeOut();
    void GetMoreTime();
    void PlayOn() override;

    Ref<Gameplay_KioRunBar> bar_;
};

class GameModeExecutor_KioRunByAdd : public RunExecutor {
    void OnBeforeAddToBoard(Ref<BlockVisual>) override { EarnTime(); }
};

class GameModeExecutor_KioRunByMatch : public RunExecutor {
    void OnBeforeMatchMade() override { EarnTime(); }
};

}  // namespace kio
