#pragma once

#include <string_view>

namespace kio {

/// What the stores know the game by.
inline constexpr std::string_view kAppIdentifier = "com.kioduro.game";

/// The game's version, as "major.minor.patch".
std::string_view GameVersion();

}  // namespace kio
