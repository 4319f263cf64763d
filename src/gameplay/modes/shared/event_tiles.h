#pragma once

#include <vector>

#include "engine/object/prefab.h"

namespace kio {

class Gameplay_GoldenTileManager;
class Gameplay_PearlTileManager;

/// The golden and pearl tiles in the second stage of a journey or challenge level, on every other level while their
/// events run. A level that is both gets shells only.
class EventTiles {
public:
    Prefab<Gameplay_GoldenTileManager> goldenTileManagerPrefab;
    Prefab<Gameplay_PearlTileManager> pearlTileManagerPrefab;

    /// `number` counts the levels of the kind being played: the journey's level, or the challenges played before
    /// this one. The odd ones carry the tiles.
    static bool CheckIsGoldenLevel(int number);
    static bool CheckIsPearlLevel(int number);

    /// Decides the kind of the level and draws its special faces; pearls replace theirs in the list. The managers
    /// become children of `owner`.
    void Choose(Object& owner, std::vector<int>& secondStageFaces, int number);
    void OnStageDealt(int stage) const;

    /// The different faces of the field tiles that are not special.
    std::vector<int> NormalFaces() const;
    int goldenTilesCollected() const;
    int pearlTilesCollected() const;
    /// Passes what was collected on to the events' bars and the tournament.
    void Credit(int multiplier) const;

private:
    void InitGoldenTiles(Object& owner, const std::vector<int>& faces);
    void InitPearlTiles(Object& owner, std::vector<int>& faces);

    Ref<Gameplay_GoldenTileManager> goldenTileManager_;
    Ref<Gameplay_PearlTileManager> pearlTileManager_;
};

}  // namespace kio
