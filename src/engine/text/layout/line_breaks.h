#pragma once

#include <string_view>
#include <vector>

namespace kio {

/// For each character, whether a wrapped line may begin with it: after spaces and hyphens, between Chinese
/// characters and between Japanese phrases except around punctuation, and between the words of Thai.
std::vector<bool> FindLineBreaks(std::u32string_view text);

/// Thai words are found with a dictionary that takes milliseconds to read. This reads it on a thread of its own, so
/// that the first Thai text does not stall its frame; without it, that text reads it.
void ReadThaiDictionaryAhead();

}  // namespace kio
