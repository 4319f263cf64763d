#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kio {

/// Where the player's data lives: "kio-duro" in the XDG data folder unless set. It is made at the first write.
namespace UserFolder {

const std::string& Path();
void SetPath(std::string folder);
/// The full path of `name` inside it. A name that would lead outside is a checked error.
std::string File(std::string_view name);

}  // namespace UserFolder

/// Files by full path. Nothing here throws.
namespace Files {

bool Exists(const std::string& path);
std::optional<std::string> Read(const std::string& path);
/// Zero for what is not a file.
std::int64_t Size(const std::string& path);
/// The names directly in the folder, sorted.
std::vector<std::string> List(const std::string& folder);

/// Writes, syncs and renames, making folders as needed: whatever happens, the file holds the old bytes or the new.
/// A failure is logged and answers false.
bool Write(const std::string& path, std::string_view bytes);
/// For journals: neither atomic nor synced.
bool Append(const std::string& path, std::string_view bytes);
bool MakeFolder(const std::string& path);
bool Rename(const std::string& from, const std::string& to);
/// Removes a file, or a folder with all in it. True if it is gone afterwards.
bool Remove(const std::string& path);
/// Removes, anywhere in the folder, the drafts that `Write` left when its process ended in the middle. Those of a
/// process that still runs stay. Answers how many went.
int RemoveStaleDrafts(const std::string& folder);

enum class WriteStep { Open, Write, Sync, Close, Rename, SyncFolder };

/// For tests: that step of every `Write` fails, until called again with none.
void FailWritesAt(std::optional<WriteStep> step);

}  // namespace Files
}  // namespace kio
