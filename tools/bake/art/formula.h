#pragma once

#include <map>
#include <string>
#include <string_view>

#include "bake/art/functions.h"

namespace kio::bake {

/// Named values, which hide those of the scopes around them.
struct Scope {
    const Scope* outer = nullptr;
    std::map<std::string, std::string, std::less<>> values;

    const std::string& Get(std::string_view name) const;
};

/// Replaces each `{formula}` in `text` by its value.
std::string Substitute(std::string_view text, const Scope& scope, Definitions& definitions);

/// Everything is true but "0" and the empty text.
inline bool IsTrue(std::string_view value) { return !value.empty() && value != "0"; }

}  // namespace kio::bake
