#pragma once

#include <string>
#include <string_view>

#include "bake/support.h"

namespace kio::bake {

/// Synthesises a JSON object of recipes by name into "<name>.wav" files.
Files BakeSounds(std::string_view source);

}  // namespace kio::bake
