#pragma once

#include <fmt/core.h>

#include <filesystem>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kio::bake {

namespace fs = std::filesystem;

/// File contents by relative path.
using Files = std::map<std::string, std::string>;

/// Stops the bake of one source over a mistake in it.
template <class... Args>
[[noreturn]] void Reject(fmt::format_string<Args...> format, Args&&... args) {
    throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

/// Runs `action`, putting `place` in front of the message of any error.
template <class Action>
auto Within(std::string_view place, Action&& action) {
    try {
        return action();
    } catch (const std::exception& error) {
        Reject("{}: {}", place, error.what());
    }
}

std::string Read(const fs::path& file);
/// Leaves an identical file untouched, and never shows a half-written one to a reader.
void Write(const fs::path& file, std::string_view bytes);
/// The relative paths of every file below `folder`, sorted; none when it does not exist.
std::vector<std::string> FilesBelow(const fs::path& folder);

/// In lower-case hexadecimal.
std::string Sha256(std::string_view bytes);
/// The words between spaces.
std::vector<std::string> Words(std::string_view text);
std::vector<std::string> Split(std::string_view text, char separator);

/// Runs the jobs on every core. All of them run; their errors are then thrown as one.
void RunAll(const std::vector<std::function<void()>>& jobs);

}  // namespace kio::bake
