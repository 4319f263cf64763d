#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kio {

/// The bytes of a file anywhere on the disk; nothing when it cannot be read.
std::optional<std::string> ReadFileBytes(const std::string& file);
/// Replaces the file. False when any of it could not be written.
bool WriteFileBytes(const std::string& file, std::string_view bytes);

}  // namespace kio
