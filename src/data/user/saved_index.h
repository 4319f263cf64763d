#pragma once

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "platform/json/json_fields.h"

namespace kio {

/// A member that others index with and step on by one: whatever a save holds is brought into range as it is read.
/// The length of a table of the rules can change, so it is checked where the table is used.
inline void SavedIndex(JsonFields& f, std::string_view name, int& index, int min = 0, int max = INT32_MAX - 1) {
    f(name, index);
    if (f.reading()) index = std::clamp(index, min, max);
}

}  // namespace kio
