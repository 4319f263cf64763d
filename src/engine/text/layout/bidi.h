#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace kio {

/// The embedding level of each character: odd ones run right to left. A paragraph written in one direction takes
/// that direction; `rightToLeft` decides for one that mixes both.
std::vector<std::int8_t> FindBidiLevels(std::u32string_view text, bool rightToLeft);

/// The indices of one line's characters, from left to right.
std::vector<int> VisualOrder(std::span<const std::int8_t> levels);

}  // namespace kio
