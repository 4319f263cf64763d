#pragma once

#include <string>

#include "data/levels/level_kinds.h"
#include "engine/object/object.h"

namespace kio {

class Popup;

constexpr bool IsArcade(GameMode mode) { return mode >= GameMode::KioRun && mode <= GameMode::KioFives; }

/// The sprite that stands for an arcade mode: "board/mode_run" for `KioRun`.
std::string ArcadeEmblem(GameMode mode);

/// Tells the twist of an arcade mode, before its level begins.
Ref<Popup> BuildArcadeIntroPopup(Object& parent, GameMode mode);

}  // namespace kio
