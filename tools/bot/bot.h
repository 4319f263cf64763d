#pragma once

#include <optional>
#include <vector>

#include "bot/field.h"

namespace kio::bot {

struct Tray {
    std::vector<int> faces;  ///< Without the tiles of a finished match.
    int capacity = 7;
    int matchSize = 3;
    bool matchesDifferentFaces = false;  ///< A match is one tile each of `matchSize` faces.
};

/// The tile that an attentive player without boosters would tap; none when no tile is tappable.
/// It looks one layer deep and remembers nothing, so the same view always gives the same answer.
std::optional<int> ChooseTile(const Field& field, const Tray& tray);

}  // namespace kio::bot
