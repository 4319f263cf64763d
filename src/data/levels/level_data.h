#pragma once

// The level files, which are read with `FromJsonText`. Positions are in board units.

#include <string>
#include <vector>

#include "engine/math/vector.h"

namespace kio {

class JsonFields;

enum class DeckDir { Down, Left, Right };

/// A fanned pile: its first tile lies at `pos`, and each further one a deck spacing on towards `dir`.
struct DeckData {
    DeckDir dir = DeckDir::Down;
    int deckCount = 0;
    Vec2 pos;

    void Fields(JsonFields& f);
};

struct StageDataBase {
    /// The single tiles, in the order they are created. The decks follow them.
    std::vector<Vec2> blockPoses;
    std::vector<DeckData> decks;
    /// How many different faces are dealt.
    int uniqueTileCount = 2;

    void Fields(JsonFields& f);
};

struct StageData : StageDataBase {
    /// The stage fixes the faces itself: `customTileValues` holds one for each tile, in creation order.
    bool customTiles = false;
    std::vector<int> customTileValues;

    void Fields(JsonFields& f);
};

/// The whole of "LevelsDaily/level_daily_<date key>.json".
struct StageDailyData : StageDataBase {
    /// Seconds on the countdown.
    int duration = 0;

    void Fields(JsonFields& f);
};

/// The whole of "Levels/level_<identifier>.json" or "LevelsChallenge/level_challenge_<number>.json".
struct LevelData {
    std::vector<StageData> stages;

    /// Whether the second stage holds any tiles.
    bool HasStage2() const;
    void Fields(JsonFields& f);
};

namespace LevelDailyData {

/// "07_04": the same daily level returns every year.
std::string GetKeyFromDate(int year, int month, int day);
/// "2025_07".
std::string GetMonthKeyFromDate(int year, int month);

}  // namespace LevelDailyData
}  // namespace kio
