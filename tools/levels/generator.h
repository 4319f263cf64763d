#pragma once

#include <cstdint>

#include "levels/content.h"

namespace kio::levels {

/// Designs and tunes every level. The same seed gives the same content.
Content GenerateContent(uint64_t seed);

}  // namespace kio::levels
