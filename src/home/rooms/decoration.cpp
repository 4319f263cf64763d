#include "home/rooms/decoration.h"

#include "home/rooms/decoration_button.h"
#include "home/rooms/panel/decoration_panel.h"
#include "home/rooms/tab_decorate.h"
#include "home/rooms/view/rooms_manager.h"

namespace kio {

DecorationParts BuildDecoration(Object& sceneRoot, Object& page, Object& buttonParent, Placement buttonPlacement) {
    const auto rooms = BuildRoomsManager(page);
    rooms->object().SetAsFirstSibling();
    const auto button = BuildDecorationButton(buttonParent, buttonPlacement);
    const auto panel = BuildDecorationPanel(sceneRoot);
    const auto tab = panel->object().Add<Menu_TabDecorate>();
    const auto opener = panel->object().Add<FirstDecorationOpener>();

    rooms->decorationPanel = tab->decorationPanel = panel;
    button->decorationManager = opener->decorateTab = panel->decorateTab = tab;
    panel->rooms = rooms;
    panel->decorationButton = button;
    panel->decorationTabButton = button->object();
    return {rooms, panel, tab, opener, button};
}

}  // namespace kio
