#pragma once

#include <string>
#include <string_view>

#include "engine/object/object.h"

namespace kio {

class Text;

/// The look that the panels at the top of the home screen share: a value on an ivory capsule, behind an icon.
struct PanelFrame {
    Ref<Object> root;
    Ref<Object> icon;
    Ref<Text> value;
    /// A green sign on the icon, which says that a tap leads to more.
    Ref<Object> plus;
};

PanelFrame BuildPanelFrame(Object& parent, std::string name, std::string_view icon, Placement placement);

}  // namespace kio
