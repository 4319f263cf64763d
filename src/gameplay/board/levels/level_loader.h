#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "data/levels/level_data.h"

namespace kio {

/// A level file is missing or cannot be played. Thrown out of an executor's start, it is logged and leads home, so
/// read the level before taking a life.
class LevelFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Reads the shipped levels, each once, and keeps them for the run. A bad file is a `LevelFileError`.
namespace LevelLoader {

/// It has two stages at least; the second may be empty.
const LevelData& GetLevel(const std::string& levelId);
/// The same by path, without ".json": "LevelsChallenge/level_challenge_3".
const LevelData& GetLevelAt(const std::string& path);

const StageDailyData& GetLevelDaily(int year, int month, int day);
const StageDailyData& GetLevelDaily(const std::string& levelName);
bool IsDailyExists(int year, int month, int day);

/// The text of such a file, checked in the same way.
LevelData ParseLevel(const std::string& text);
StageDailyData ParseDaily(const std::string& text);

/// The identifiers that the arcade modes draw from.
const std::vector<std::string>& easyMidLevels();

}  // namespace LevelLoader

/// Its single tiles and those of its decks.
int TileCountOf(const StageDataBase& stage);

}  // namespace kio
