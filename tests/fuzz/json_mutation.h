#pragma once

#include "platform/json/json.h"
#include "platform/random/random.h"

namespace kio::fuzz {

/// A copy with one value replaced, dropped or repeated. Changing bytes alone would seldom get past the parser.
Json Mutated(const Json& json, RandomGenerator& random);

}  // namespace kio::fuzz
