#pragma once

#include "engine/object/object.h"

namespace kio {

class FirstDecorationOpener;
class Home_DecorationButton;
class Menu_DecorationPanel;
class Menu_RoomsManager;
class Menu_TabDecorate;
struct HomeScreen;

struct DecorationParts {
    Ref<Menu_RoomsManager> rooms;
    Ref<Menu_DecorationPanel> panel;
    Ref<Menu_TabDecorate> tab;
    Ref<FirstDecorationOpener> opener;
    Ref<Home_DecorationButton> button;
};

/// Puts the room behind the home screen and the button in its slot. The card strips get a canvas of their own under
/// `sceneRoot`, above the home screen and below its popups.
DecorationParts BuildDecoration(Object& sceneRoot, const HomeScreen& home);

}  // namespace kio
