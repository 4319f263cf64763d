/*
 * Turns level files in JSON into checked records and keeps them by path. Read looks in its cache
 * first and otherwise hands the text to Parse, which converts it and calls the MakePlayable
 * overload for that type. ParseLevel and ParseDaily use the same Parse without the cache. Either
 * way, a failure to read or check comes out as a LevelFileError.
 */
#include "gameplay/board/levels/level_loader.h"

#include <algorithm>
#include <map>

#include "core/utils/collections.h"
#include "engine/assets/assets.h"
#include "platform/json/json_fields.h"

namespace kio {
namespace {

std::string FileOf(const std::string& path) { return path + ".json"; }

std::string DailyPath(const std::string& dayKey) { return "LevelsDaily/level_daily_" + dayKey; }

// Twelve tiles pass and thirteen do not. Zero passes too, which lets an empty second stage
// through.
bool IsWholeTriples(const StageDataBase& stage) { return TileCountOf(stage) % 3 == 0; }

/// Far beyond any real level, and far below what would overflow a count or hang the deal.
void CheckSize(const StageDataBase& stage) {
    constexpr int kMost = 5000;
    const auto isSane = [](int count) { return -kMost <= count && count <= kMost; };
    // TileCountOf has to come last: by then there are at most 5000 decks of at most 5000 tiles, so
    // their sum stays within 25 million and fits an int.
    Check(isSane(stage.uniqueTileCount) && isSane(Utils::Count(stage.decks)) &&
              std::ranges::all_of(stage.decks, isSane, &DeckData::deckCount) && isSane(TileCountOf(stage)),
          "a count is out of all proportion");
}

void MakePlayable(LevelData& level) {
    std::ranges::for_each(level.stages, CheckSize);
    // A level without stages is padded as well, so the next line finds an empty first stage to
    // reject instead of reading past the end.
    if (level.stages.size() < 2) level.stages.resize(2);
    Check(TileCountOf(level.stages[0]) > 0, "its first stage has no tiles");
    for (const StageData& stage : level.stages) {
        // Custom tiles need a value for each tile, and spare values do no harm. They are exempt
        // from the rule of three below.
        Check(!stage.customTiles || Utils::Count(stage.customTileValues) >= TileCountOf(stage), "tiles lack a face");
        Check(stage.customTiles || IsWholeTriples(stage), "tiles would be left over");
    }
}

void MakePlayable(StageDailyData& stage) {
    CheckSize(stage);
    Check(TileCountOf(stage) > 0, "it has no tiles");
    Check(IsWholeTriples(stage), "tiles would be left over");
}

void MakePlayable(std::vector<std::string>& levelIds) { Check(!levelIds.empty(), "it names no level"); }

template <class Record>
Record Parse(const std::string& text) {
    try {
        auto record = FromJsonText<Record>(text);
        MakePlayable(record);
        return record;
    } catch (const std::exception& error) {
        throw LevelFileError(error.what());
    }
}

template <class Record>
const Record& Read(const std::string& path) {
    // Each record type has a map of its own. Adding to a map leaves its other elements in place,
    // so references handed out earlier stay valid.
    static std::map<std::string, Record> cache;
    if (const auto cached = cache.find(path); cached != cache.end()) return cached->second;
    try {
        // The right side is evaluated first, so a file that fails leaves no empty entry behind and
        // is read again on the next call.
        return cache[path] = Parse<Record>(Assets::ReadText(FileOf(path)));
    } catch (const std::exception& error) {
        throw LevelFileError("Cannot play " + path + ": " + error.what());
    }
}

}  // namespace

int TileCountOf(const StageDataBase& stage) {
    int count = Utils::Count(stage.blockPoses);
    // A negative deck count adds nothing: four single tiles with decks of 5 and -2 make 9.
    for (const DeckData& deck : stage.decks) count += std::max(deck.deckCount, 0);
    return count;
}

namespace LevelLoader {

const LevelData& GetLevel(const std::string& levelId) { return GetLevelAt("Levels/level_" + levelId); }

const LevelData& GetLevelAt(const std::string& path) { return Read<LevelData>(path); }

const StageDailyData& GetLevelDaily(int year, int month, int day) {
    return GetLevelDaily(LevelDailyData::GetKeyFromDate(year, month, day));
}

const StageDailyData& GetLevelDaily(const std::string& levelName) { return Read<StageDailyData>(DailyPath(levelName)); }

bool IsDailyExists(int year, int month, int day) {
    return Assets::Exists(FileOf(DailyPath(LevelDailyData::GetKeyFromDate(year, month, day))));
}

LevelData ParseLevel(const std::string& text) { return Parse<LevelData>(text); }

StageDailyData ParseDaily(const std::string& text) { return Parse<StageDailyData>(text); }

const std::vector<std::string>& easyMidLevels() { return Read<std::vector<std::string>>("easy_mid_levels"); }

}  // namespace LevelLoader

}  // namespace kio
