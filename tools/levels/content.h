#pragma once

#include <map>
#include <string>
#include <vector>

#include "levels/stage.h"

namespace kio::levels {

/// Every level that ships with the game.
struct Content {
    std::vector<std::string> order;           ///< The identifier of each level number; entry 0 is not played.
    std::vector<std::string> arcade;          ///< The identifiers that the arcade modes draw from.
    std::map<std::string, Level> journey;     ///< By identifier.
    std::map<std::string, Level> daily;       ///< By "MM_DD".
    std::map<std::string, Level> challenges;  ///< By number, from "1".

    bool operator==(const Content&) const = default;
};

/// Both throw when a file cannot be read or written. Writing removes the level files that are no longer in use.
Content ReadContent(const std::string& assets);
void WriteContent(const Content& content, const std::string& assets);

}  // namespace kio::levels
