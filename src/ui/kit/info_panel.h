#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/object/object.h"

namespace kio {
class EventInfoPanel;
}

namespace kio::kit {

struct InfoStep {
    std::string_view sprite;
    std::string_view key;
};

/// A title, up to four illustrated steps that zigzag down the screen, and "tap to continue". The items are children
/// of the panel's object; add more with `AddInfoItem`.
Ref<EventInfoPanel> InfoPanel(Object& parent, std::string name, std::string_view titleKey,
                              const std::vector<InfoStep>& steps);

/// Makes `item` pop in after the others.
void AddInfoItem(EventInfoPanel& panel, Object& item);

}  // namespace kio::kit
