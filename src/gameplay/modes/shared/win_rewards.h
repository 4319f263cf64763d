#pragma once

#include "data/rewards/reward.h"
#include "gameplay/flow/win/win_panel.h"

namespace kio {

/// What more than one mode pays for a win.
namespace WinRewards {

/// Credited now; its icon flies on the next visit home.
void Give(RewardType type, int amount);

/// For a level's start: whether rewards are doubled. That then holds for the level, however long it takes.
bool LatchDoubleRewards();

void AdvanceKioPass(int multiplier);
/// Whether the journey chest of this number, counted from 0, brings two new tile faces.
bool JourneyChestBringsFaces(int chest);
/// Moves both chests a step, pays any that fills, and notes it all for the panel.
void AdvanceChests(GameWinPanel::GameWinPanelSettings& panel);
/// Scores in the badge run, the weekly contest and the two team events. It waits for none of them.
void ScoreInEvents(int multiplier);

/// Whether the panel leads on from the player's level, rather than home.
bool OffersContinue();

}  // namespace WinRewards
}  // namespace kio
