#pragma once

#include <vector>

#include "engine/object/layout.h"
#include "home/tabs/tab_controller.h"

namespace kio {

class Menu_TabSlider;
class MenuManager;
class VerticalSorter;

/// The places of the home screen that features put their own objects in, from back to front.
struct HomeScreen {
    Ref<Object> canvas;
    /// Covers the screen and stays put behind the pages: for the room.
    Ref<Object> backdrop;
    /// The home tab's page, which holds the next five.
    Ref<Object> page;
    /// Along the top edge: the coin, life and lotus panels.
    Ref<Object> topPanel;
    /// Columns of side buttons under it. Whoever shows or hides one sorts its column.
    Ref<VerticalSorter> leftColumn;
    Ref<VerticalSorter> rightColumn;
    /// Along the bottom edge, with the play button.
    Ref<Object> buttonRow;
    /// In that row, 400 x 190, for the decoration button to fill. Hidden on the first level.
    Ref<Object> decorationSlot;
    /// The tab bar. It shows only when there is more than one page.
    Ref<Object> bottomPanel;

    Ref<MenuManager> menuManager;
    Ref<TabController> tabController;
    Ref<Menu_TabSlider> tabSlider;
};

/// Has an empty page for each of `otherTabs`, to be filled through `tabController->DataOf(tab).panel`.
HomeScreen BuildHomeScreen(Object& root, const std::vector<TabController::Tab>& otherTabs = {});

/// Once the side buttons are in their columns: the plates under them (timers, amounts, names) shrink together by
/// rows, whichever buttons show, and no further than reads on a phone.
void ShrinkSideLabelsByRow(const HomeScreen& home);

}  // namespace kio
