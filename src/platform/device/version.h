#pragma once

#include <string_view>

namespace kio {

/// The game's version, as "major.minor.patch".
std::string_view GameVersion();

}  // namespace kio
