#pragma once

namespace kio {

/// Sorting orders of what the preboosters draw over the board.
namespace ShowOrder {
inline constexpr int kDarkness = 10;
inline constexpr int kBehindTiles = 11;
/// The tiles that a show has picked up.
inline constexpr int kTiles = 13;
inline constexpr int kAboveTiles = 14;
}  // namespace ShowOrder

}  // namespace kio
