#pragma once

#include "bake/support.h"

namespace kio::bake {

struct Settings {
    fs::path sources;
    /// Whatever is here and comes from no source is deleted.
    fs::path output;
    /// Keeps what was baked by the hash of its inputs; several builds can share it.
    fs::path cache;
};

/// Makes `output` what `sources` describe, working only on what changed. Answers how many atlases and sound sets it
/// had to make anew. Throws after trying everything when a source has a mistake.
int Bake(const Settings& settings);

}  // namespace kio::bake
