#pragma once

#include "engine/object/component.h"

namespace kio {

class ButtonBase;
class Popup;
class Text;

/// Explains how lotus is earned, and offers to play. Open it through its `popup`.
class LotusInfoPopup : public Component {
public:
    Ref<Popup> popup;
    Ref<Text> title;
    Ref<ButtonBase> playButton;

    void Start() override;
};

Ref<LotusInfoPopup> BuildLotusInfoPopup(Object& parent);

}  // namespace kio
