#pragma once

#include "engine/object/object.h"

namespace kio {

class JuicyButton;
class Menu_TabDecorate;
class Text;
class UIBar;

/// The way into the decoration mode, with the room's number and progress.
class Home_DecorationButton : public Component {
public:
    Ref<Text> roomTextField;
    Ref<Text> barTextField;
    Ref<JuicyButton> button;
    Ref<UIBar> bar;
    Ref<Object> exclamationMark;
    Ref<Menu_TabDecorate> decorationManager;

    void SetVisuals();

    void Start() override;
};

Ref<Home_DecorationButton> BuildDecorationButton(Object& parent, Placement placement);

}  // namespace kio
