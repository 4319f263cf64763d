#pragma once

// What the screens before and after a level have in common.

#include <string_view>

#include "data/levels/level_kinds.h"
#include "ui/kit/theme.h"

namespace kio {

/// The colours by which a kind of level is known.
struct LevelLook {
    ButtonLook ribbon;
    std::string_view frame;
};

LevelLook LookOf(LevelType levelType);

}  // namespace kio
