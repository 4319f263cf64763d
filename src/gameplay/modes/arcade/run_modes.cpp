/*
 * Sets an arcade level against the run bar. SetCamSize makes room for it, BeforeLevelStart creates
 * it, and the subclasses choose which event calls EarnTime. EarnTime and both ways of playing on
 * use bar_ unchecked, so they need BeforeLevelStart to have run.
 */
#include "gameplay/modes/arcade/run_modes.h"

#include "gameplay/board/field/block_board.h"
#include "gameplay/board/field/blocks_manager.h"
#include "gameplay/board/root/game_manager.h"
#include "gameplay/board/root/gameplay_services.h"
#include "gameplay/modes/arcade/run_bar.h"

namespace kio {
namespace {

constexpr float kRoomForBar = 1;

}  // namespace

void RunExecutor::SetCamSize() {
    LayOut(boardSize(), kRoomForBar);
    // The layout has moved the field up by half of that room. The tray, and the field with it, clear all of it.
    Object& tray = GameplayServices::blockBoard->object();
    tray.SetAnchoredY(tray.anchoredPosition().y + kRoomForBar);
    // With a room of 1 the layout has given the field 0.5, and this adds the other 0.5.
    for (float& y : blocksParentYs) y += kRoomForBar / 2;
    GameplayServices::blocksManager->blocksParent->SetAnchoredY(blocksParentYs[0]);
}

void RunExecutor::BeforeLevelStart() {
    GameModeExecutor_Arcade::BeforeLevelStart();
    bar_ = barPrefab.Instantiate(GameplayServices::blockBoard->object());
    bar_->Init(maxTime, [] { return !GameplayServices::gameManager->preventInput(); });
    bar_->OnTimeOut.Add(this, &RunExecutor::OnTimeOut);
}

void RunExecutor::OnDestroy() {
    // The bar hangs under the block board, not under this object, so it is destroyed explicitly.
    // It is null if the level never got as far as BeforeLevelStart.
    if (bar_) bar_->DestroyObject();
}

void RunExecutor::EarnTime() { bar_->AddTime(timeIncrease); }

void RunExecutor::OnTimeOut() { LoseByTimeOut(Bind(this, &RunExecutor::GetMoreTime)); }

void RunExecutor::GetMoreTime() {
    // The cap in AddTime makes this a full refill whatever was left. It comes before play resumes,
    // so that the bar isn't still empty when time runs again.
    bar_->AddTime(maxTime);
    ResumePlay();
}

void RunExecutor::PlayOn() {
    bar_->AddTime(maxTime);
    GameModeExecutor_Arcade::PlayOn();
}

}  // namespace kio
