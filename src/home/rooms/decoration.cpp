/*
 * Builds the parts of the decoration mode and connects them. The rooms, button and panel come
 * first, since the links between them need all to exist. The tab then learns which pieces of the
 * home screen to move out of the way, and how far.
 */
#include "home/rooms/decoration.h"

#include "home/menu/home_screen.h"
#include "home/rooms/decoration_button.h"
#include "home/rooms/panel/decoration_panel.h"
#include "home/rooms/tab_decorate.h"
#include "home/rooms/view/rooms_manager.h"
#include "home/tabs/menu_tab_slider.h"
#include "ui/sorters/vertical_sorters.h"

namespace kio {

DecorationParts BuildDecoration(Object& sceneRoot, const HomeScreen& home) {
    const auto rooms = BuildRoomsManager(*home.backdrop);
    const auto button = BuildDecorationButton(*home.decorationSlot, Fill());
    const auto panel = BuildDecorationPanel(sceneRoot);
    // Tab and opener sit on the panel's own object and so live and die with it.
    const auto tab = panel->object().Add<Menu_TabDecorate>();
    const auto opener = panel->object().Add<FirstDecorationOpener>();

    rooms->decorationPanel = tab->decorationPanel = panel;
    button->decorationManager = opener->decorateTab = panel->decorateTab = tab;
    panel->rooms = rooms;
    panel->decorationButton = button;
    panel->decorationTabButton = button->object();
    tab->tabSlider = home.tabSlider;
    // Far enough for a second column of side buttons, which wraps up to a good part of a wide screen's width.
    constexpr float kColumnsAway = 520;
    // The signs point off the screen: left column to the left, right column to the right, the rows
    // downwards.
    tab->SlideAway(home.leftColumn->object(), {-kColumnsAway, 0});
    tab->SlideAway(home.rightColumn->object(), {kColumnsAway, 0});
    tab->SlideAway(*home.buttonRow, {0, -640});
    tab->SlideAway(*home.bottomPanel, {0, -320});
    return {rooms, panel, tab, opener, button};
}

}  // namespace kio
