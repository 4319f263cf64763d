#pragma once

#include <vector>

#include "engine/base/ref.h"

namespace kio {

class BlockVisual;
using BlockList = std::vector<Ref<BlockVisual>>;

/// The faces that are not in the tile library.
namespace TileFace {
inline constexpr int kYinYang = 999;
inline constexpr int kCoin = 1000;
inline constexpr int kUndo = 1001;
inline constexpr int kDemon = 1002;
inline constexpr int kPearl = 1003;
inline constexpr int kPearlClosed = 1004;
}  // namespace TileFace

/// All that travels from tile to tile in a shuffle.
struct TileData {
    /// The face: an entry of the tile library, or a `TileFace`. Equal faces match.
    int tileIndex = 0;
    bool isQuestionMark = false;
    bool isFrozen = false;
    int frozenStage = 0;
    bool isGolden = false;
    int goldenStage = 0;
    bool isPearl = false;
};

}  // namespace kio
