/*
 * Names the JSON fields of the level files and builds the date keys of the daily levels. A level
 * lists its stages, and a stage lists its single tiles and decks, each type describing its own
 * fields. The strings are the file format, so changing one cuts it off from existing files.
 */
#include "data/levels/level_data.h"

#include <fmt/core.h>

#include "platform/json/json_fields.h"

namespace kio {

void DeckData::Fields(JsonFields& f) {
    f("dir", dir);
    f("deckCount", deckCount);
    f("pos", pos);
}

void StageDataBase::Fields(JsonFields& f) {
    f("blockPoses", blockPoses);
    f("decks", decks);
    f("uniqueTileCount", uniqueTileCount);
}

void StageData::Fields(JsonFields& f) {
    // `Fields` is not virtual and hides the one in the base, so the shared fields have to be named
    // by this explicit call.
    StageDataBase::Fields(f);
    f("customTiles", customTiles);
    f("customTileValues", customTileValues);
}

void StageDailyData::Fields(JsonFields& f) {
    StageDataBase::Fields(f);
    f("duration", duration);
}

bool LevelData::HasStage2() const {
    // A second entry without single tiles or decks counts as no stage, even if its other fields
    // are set. The size check must stay first, as it guards the index.
    return stages.size() > 1 && !(stages[1].blockPoses.empty() && stages[1].decks.empty());
}

void LevelData::Fields(JsonFields& f) { f("stages", stages); }

std::string LevelDailyData::GetKeyFromDate(int /*year*/, int month, int day) {
    // The year is left out on purpose of the key: 4 July gives "07_04" in any year. Zero padding
    // keeps the length fixed.
    return fmt::format("{:02}_{:02}", month, day);
}

std::string LevelDailyData::GetMonthKeyFromDate(int year, int month) { return fmt::format("{}_{:02}", year, month); }

}  // namespace kio
