#pragma once

#include <vector>

#include "home/tabs/tab_controller.h"

namespace kio {

class Menu_TabSlider;

struct TabStrip {
    static constexpr float kBarHeight = 190;

    Ref<TabController> controller;
    Ref<Menu_TabSlider> slider;
    /// Stays put behind the pages.
    Ref<Object> backdrop;
    /// Inactive when home is the only page.
    Ref<Object> bar;
};

/// Fills `canvas` with an empty page for home and for each of `otherTabs`, and the bar under them.
TabStrip BuildTabStrip(Object& canvas, const std::vector<TabController::Tab>& otherTabs);

}  // namespace kio
