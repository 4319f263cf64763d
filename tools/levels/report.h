#pragma once

#include <string>
#include <vector>

#include "levels/content.h"

namespace kio::levels {

/// Levels that are meant to be about equally hard.
struct Group {
    std::string name;
    std::vector<const Level*> levels;  ///< Point into the content; each once, in the order they are met.
};

/// "opening" (levels 1 to 10), "normal", "hard", "superhard", "bonus", "arcade", "daily" and "challenge".
std::vector<Group> GroupLevels(const Content& content);

/// The bot's win rate on each level, in percent and ascending, over deals that tuning never saw.
std::vector<double> MeasureGroup(const Group& group, int games);

/// A Markdown table of every group's size and difficulty.
std::string WinRateTable(const Content& content, int games);

}  // namespace kio::levels
