#pragma once

#include <string>

#include "engine/object/object.h"
#include "ui/kit/theme.h"

namespace kio {
class SlicedFilledImage;
class UIBar;
}  // namespace kio

namespace kio::kit {

/// A trough, 600 x 68, with an empty fill, which is answered. The trough is the fill's parent.
/// There are no grey or ivory ones.
Ref<SlicedFilledImage> PlainBar(Object& parent, std::string name, Placement placement,
                                ButtonLook look = ButtonLook::Green);

/// The same with a count on it, and a glow that rides on the fill while it grows.
Ref<UIBar> Bar(Object& parent, std::string name, Placement placement, ButtonLook look = ButtonLook::Green);

}  // namespace kio::kit
