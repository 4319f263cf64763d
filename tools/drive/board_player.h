// Sees the board, and touches it, as a player does.
#pragma once

#include "drive/driver.h"
#include "engine/base/ref.h"

namespace kio {

class BlockVisual;

/// A pearl counts as the closed clam that it becomes in the tray.
int MatchingFace(const BlockVisual& tile);
/// Of its centre, in window pixels.
Vec2 WindowPoint(const BlockVisual& tile);
/// Whether a tap would send it to the tray now.
bool IsTappable(const BlockVisual& tile);
/// No tile moves or shrinks.
bool IsBoardAtRest();
/// The board is at rest, and waits for a tap.
bool CanTapATile();

/// The bot's next tile; empty when none is tappable.
Ref<BlockVisual> ChooseBotTile();

}  // namespace kio
