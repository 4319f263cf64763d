#include "gameplay/modes/shared/faces.h"

#include <algorithm>

#include "core/utils/collections.h"
#include "data/user/user.h"

namespace kio::Faces {
namespace {

constexpr int kFirstStageFaces = 8;

bool AreNewestOnShow() { return User::cur().level() <= User::cur().lastUnlockedTileShowUntil; }

/// The player's newest face, kept inside the library whatever a save says: past its end lie the special faces.
int Newest(int librarySize) { return std::clamp(User::cur().lastUnlockedTile, 1, std::max(librarySize - 1, 1)); }

/// Fills the pool up to `count` with faces drawn from `first` to before `end`.
std::vector<int> FilledUp(std::vector<int> pool, int count, int first, int end) {
    std::vector<int> candidates;
    for (int face = first; face < end; ++face) candidates.push_back(face);
    while (Utils::Count(pool) < count && !candidates.empty()) pool.push_back(Utils::RemoveRandom(candidates));
    if (pool.empty()) pool.push_back(first);
    return pool;
}

}  // namespace

std::vector<int> FirstStagePool(int count, int librarySize) {
    const int newest = Newest(librarySize);
    return FilledUp(AreNewestOnShow() ? std::vector{0, newest - 1, newest} : std::vector{0}, count, 1,
                    kFirstStageFaces);
}

std::vector<int> LaterStagePool(int count, int librarySize) {
    if (!AreNewestOnShow()) return LibraryPool(count, std::min(User::cur().lastUnlockedTile, librarySize));
    const int newest = Newest(librarySize);
    return FilledUp({newest - 1, newest}, count, 0, std::min(newest - 2, librarySize));
}

std::vector<int> LibraryPool(int count, int librarySize) { return FilledUp({}, std::max(count, 1), 0, librarySize); }

std::vector<int> Deal(const std::vector<int>& pool, int tileCount, int matchSize) {
    std::vector<int> faces;
    for (int match = 1; match <= tileCount / matchSize; ++match) {
        faces.insert(faces.end(), matchSize, pool[match % pool.size()]);
    }
    Random::Shuffle(faces);
    return faces;
}

}  // namespace kio::Faces
