/*
 * Converts between the Content maps and a tree of JSON files. ReadContent and WriteContent both
 * loop over kShelves, so a folder's name, prefix and format are set in one place for both
 * directions. The order, the arcade list and the journey durations live in files of their own. The
 * Write and Read helpers mirror each other key by key, so a change to one needs the same change in
 * the other.
 */
#include "levels/content.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

namespace kio::levels {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

/// A folder of level files, each named by the prefix and its key.
struct Shelf {
    std::string_view folder;
    std::string_view prefix;
    // A pointer to member, so that one loop can fill or save whichever map belongs to the folder.
    std::map<std::string, Level> Content::* levels;
    bool bareStage = false;  ///< A file is one stage with its duration, not a list of stages.
};

constexpr Shelf kShelves[] = {
    {"Levels", "level_", &Content::journey},
    {"LevelsDaily", "level_daily_", &Content::daily, true},
    {"LevelsChallenge", "level_challenge_", &Content::challenges},
};
constexpr std::string_view kOrderFile = "level_order.json";
constexpr std::string_view kArcadeFile = "easy_mid_levels.json";
constexpr std::string_view kDurationsFile = "remote_defaults/level_durations.json";

Json ReadFile(const fs::path& path) {
    std::ifstream file(path);
    if (!file) throw std::runtime_error("Cannot read " + path.string());
    return Json::parse(file);
}

void WriteFile(const fs::path& path, const Json& json) {
    // WriteContent deletes the level folders first, so they have to be made again here.
    fs::create_directories(path.parent_path());
    std::ofstream file(path);
    // std::endl flushes, so a write that fails late still shows in the stream's state; the
    // destructor would drop the error silently.
    if (!(file << json << std::endl)) throw std::runtime_error("Cannot write " + path.string());
}

Json WritePoint(Point point) { return {{"x", point.x}, {"y", point.y}}; }
Point ReadPoint(const Json& json) { return {json.at("x"), json.at("y")}; }

Json WriteStage(const Stage& stage) {
    Json json{{"blockPoses", Json::array()}, {"decks", Json::array()}, {"uniqueTileCount", stage.faceCount}};
    for (const Point& point : stage.layout.singles) json["blockPoses"].push_back(WritePoint(point));
    for (const Deck& deck : stage.layout.decks) {
        json["decks"].push_back({{"dir", deck.dir}, {"deckCount", deck.count}, {"pos", WritePoint(deck.pos)}});
    }
    // Both keys are left out when there are no custom faces, and ReadStage takes a missing
    // "customTiles" as false.
    if (!stage.customFaces.empty()) {
        json["customTiles"] = true;
        json["customTileValues"] = stage.customFaces;
    }
    return json;
}

Stage ReadStage(const Json& json) {
    Stage stage{.faceCount = json.at("uniqueTileCount")};
    for (const Json& point : json.at("blockPoses")) stage.layout.singles.push_back(ReadPoint(point));
    for (const Json& deck : json.at("decks")) {
        stage.layout.decks.push_back({deck.at("dir"), deck.at("deckCount"), ReadPoint(deck.at("pos"))});
    }
    if (json.value("customTiles", false)) json.at("customTileValues").get_to(stage.customFaces);
    return stage;
}

Json WriteLevel(const Level& level, const Shelf& shelf) {
    // A level needs at least one stage, as front() on an empty vector is undefined.
    Json first = WriteStage(level.stages.front());
    if (shelf.bareStage) {
        first["duration"] = level.seconds;
        return first;
    }
    // The game expects two entries, and takes an empty second one for "no second stage".
    return {{"stages", Json::array({first, WriteStage(level.stages.size() > 1 ? level.stages[1] : Stage{})})}};
}

Level ReadLevel(const Json& json, const Shelf& shelf) {
    // Only a bare stage carries its duration; ReadContent fills in the journey's afterwards.
    if (shelf.bareStage) return {{ReadStage(json)}, json.at("duration")};
    Level level{{ReadStage(json.at("stages").at(0)), ReadStage(json.at("stages").at(1))}};
    // Drops the empty filler that WriteLevel adds, so a one-stage level comes back with one stage
    // and back() is its last real one.
    if (level.stages.back().layout.tileCount() == 0) level.stages.pop_back();
    return level;
}

}  // namespace

Content ReadContent(const std::string& assets) {
    const fs::path root = assets;
    Content content;
    ReadFile(root / kOrderFile).get_to(content.order);
    ReadFile(root / kArcadeFile).get_to(content.arcade);
    for (const Shelf& shelf : kShelves) {
        for (const auto& file : fs::directory_iterator(root / shelf.folder)) {
            const std::string name = file.path().stem();
            // The rest of the name is the key: "level_daily_01_31.json" has the stem
            // "level_daily_01_31" and gives "01_31". Files with another prefix are ignored.
            if (!name.starts_with(shelf.prefix)) continue;
            (content.*shelf.levels)[name.substr(shelf.prefix.size())] = ReadLevel(ReadFile(file.path()), shelf);
        }
    }
    const Json durations = ReadFile(root / kDurationsFile);
    // Runs after the shelves are read, since it goes through the finished journey map. A level
    // without an entry makes at() throw.
    for (auto& [id, level] : content.journey) level.seconds = durations.at(id);
    return content;
}

void WriteContent(const Content& content, const std::string& assets) {
    const fs::path root = assets;
    WriteFile(root / kOrderFile, content.order);
    WriteFile(root / kArcadeFile, content.arcade);
    for (const Shelf& shelf : kShelves) {
        // Clears the whole folder, including files that ReadContent would skip, so content must be
        // fully in memory by now.
        fs::remove_all(root / shelf.folder);
        for (const auto& [key, level] : content.*shelf.levels) {
            WriteFile(root / shelf.folder / (std::string(shelf.prefix) + key + ".json"), WriteLevel(level, shelf));
        }
    }
    Json durations;
    for (const auto& [id, level] : content.journey) durations[id] = level.seconds;
    WriteFile(root / kDurationsFile, durations);
}

}  // namespace kio::levels
