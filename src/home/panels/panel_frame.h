#pragma once

#include <string>
#include <string_view>

#include "engine/object/layout.h"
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

/// The band along the top of the screen that holds the player's counters. A screen over home that shows a counter of
/// its own there puts it where home's stands, so that the count stays in its place.
struct TopBar {
    static constexpr float kHeight = 190;
    /// Across the band's width, which spreads with the screen's.
    static constexpr float kLives = 0.19f;
    static constexpr float kCoins = 0.512f;
    static constexpr float kLotus = 0.834f;

    /// A little below the band's middle.
    static constexpr float kMiddle = kHeight / 2 + 4;

    static constexpr Placement Band() { return TopBand(kHeight); }
    /// A counter's place, in the band or in anything else that spans the screen from its top edge.
    static constexpr Placement Across(float share) { return At({share, 1}, 0, -kMiddle); }
};

}  // namespace kio
