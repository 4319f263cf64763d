#pragma once

#include "engine/object/object.h"

namespace kio {

class FirstDecorationOpener;
class Home_DecorationButton;
class Menu_DecorationPanel;
class Menu_RoomsManager;
class Menu_TabDecorate;

struct DecorationParts {
    Ref<Menu_RoomsManager> rooms;
    Ref<Menu_DecorationPanel> panel;
    /// Give it the `tabSlider`, and tell it what to `SlideAway`.
    Ref<Menu_TabDecorate> tab;
    Ref<FirstDecorationOpener> opener;
    Ref<Home_DecorationButton> button;
};

/// The room as the first child of `page`, which it fills; the button, 400 x 190, under `buttonParent`; and the card
/// strips on a canvas of their own under `sceneRoot`, above the home screen and below its popups.
DecorationParts BuildDecoration(Object& sceneRoot, Object& page, Object& buttonParent, Placement buttonPlacement);

}  // namespace kio
