#pragma once

#include <string>

#include "engine/object/object.h"
#include "ui/kit/theme.h"

namespace kio {
class TextBounce;
}  // namespace kio

namespace kio::kit {

/// Hidden until `Bounce(text)` pops its letters in.
Ref<TextBounce> BouncingTitle(Object& parent, std::string name, Placement placement,
                              TextStyle style = TextStyle::Display);

}  // namespace kio::kit
