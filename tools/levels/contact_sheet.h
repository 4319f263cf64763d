#pragma once

#include <string>

#include "levels/report.h"

namespace kio::levels {

/// An SVG picture of the stages of the group's first levels, side by side, as they lie when dealt.
std::string DrawContactSheet(const Group& group);

}  // namespace kio::levels
