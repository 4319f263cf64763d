#pragma once

#include <vector>

#include "levels/dice.h"
#include "levels/stage.h"

namespace kio::levels {

/// The bottom layer of a layout: tiles side by side, mirrored about x = 0.
using Figure = std::vector<Point>;

/// A figure that fills the board. Successive numbers go round the families: drawn pictures, and ornaments that
/// differ each time.
Figure LargeFigure(int family, Dice& dice);

/// A figure of about twenty tiles, for a warm-up stage.
Figure SmallFigure(Dice& dice);

}  // namespace kio::levels
