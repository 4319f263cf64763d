#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/sprite.h"

namespace kio {

/// The files that ship with the game. A path is relative to the search roots, such as "levels/1.json" for the
/// source `assets/levels/1.json`. One that is absolute or climbs out of a root names nothing. Main thread only.
namespace Assets {

/// `../share/kio-duro` from the executable: the last root searched.
const std::string& ShippedRoot();
bool ShippedRootExists();
/// Searches `folder` before every root known so far.
void AddRoot(std::string folder);

/// Whether `path` stays inside whichever folder it is appended to.
bool IsContained(std::string_view path);
/// The file's full path in the first root that has it.
std::optional<std::string> Find(std::string_view path);
bool Exists(std::string_view path);
/// The names of the files and folders directly in `folder`, over all roots, sorted.
std::vector<std::string> List(std::string_view folder);

std::optional<std::string> TryReadText(std::string_view path);
/// A missing file is a checked error.
std::string ReadText(std::string_view path);

/// Frees the atlases of which no sprite is in use. They load again when asked for.
void UnloadUnused();

}  // namespace Assets

/// The sprite "atlas/name". Its page is decoded when first drawn. A missing sprite logs an error and is null.
Sprite LoadSprite(std::string_view path);
bool HasSprite(std::string_view path);

}  // namespace kio
