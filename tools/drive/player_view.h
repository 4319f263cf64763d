// What a player can tell from the screen: where they are, and what they could tap.
#pragma once

#include <optional>
#include <string>

#include "drive/scene_query.h"

namespace kio {

class RandomGenerator;

/// The name of whatever would get the back key.
std::string FrontScreen();
/// Nothing lies above the home screen, and its play button takes taps.
bool IsAtHome();
/// A level is open and nothing lies above its board.
bool IsAtBoard();
/// Whether a tap there would confirm the dialog that ends the program.
bool WouldQuit(Vec2 point);

/// One of the controls that a tap would reach. All the tiles together are as likely as a few buttons.
std::optional<VisibleObject> AnyControl(RandomGenerator& random);
/// One of those with that name that a tap would reach.
std::optional<VisibleObject> AnyReachable(std::string_view name, RandomGenerator& random);

}  // namespace kio
