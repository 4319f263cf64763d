#pragma once

#include <vector>

#include "bake/art/drawing.h"
#include "bake/support.h"

namespace kio::bake {

/// The parts and values of every SVG file below `folder`.
Library ReadLibrary(const fs::path& folder);

/// The drawings of every SVG file below `folder`, at the scale that its `atlas.json` gives.
std::vector<Drawing> ReadAtlasSources(const fs::path& folder, const Library& library);

/// The index and the pages of an atlas.
Files BakeAtlas(const std::vector<Drawing>& drawings);

/// A labelled grid of the drawings, for an artist to look at.
Bitmap ContactSheet(const std::vector<Drawing>& drawings);

}  // namespace kio::bake
