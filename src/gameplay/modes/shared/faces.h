#pragma once

#include <vector>

/// Which faces a stage is dealt. Deals are random: nothing makes sure that one can be won.
namespace kio::Faces {

// A pool holds up to `count` different faces, and never none. While the player's newest two are on show, they are
// always in it, whatever the count.

/// Face 0, and others from the first eight.
std::vector<int> FirstStagePool(int count, int librarySize);
/// From all that the player has unlocked and a library of that size holds.
std::vector<int> LaterStagePool(int count, int librarySize);
/// From the whole of such a library, with none on show.
std::vector<int> LibraryPool(int count, int librarySize);

/// A face for each tile, shuffled: whole matches that take their faces in turn, from the pool's second on.
std::vector<int> Deal(const std::vector<int>& pool, int tileCount, int matchSize);

}  // namespace kio::Faces
