#pragma once

#include <string_view>
#include <vector>

namespace kio {

/// For each character, whether a wrapped line may begin with it: after spaces and hyphens, between Chinese and
/// Japanese characters except around punctuation, and between the words of Thai.
std::vector<bool> FindLineBreaks(std::u32string_view text);

}  // namespace kio
