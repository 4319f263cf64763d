#pragma once

#include "engine/object/component.h"
#include "engine/object/layout.h"
#include "engine/object/prefab.h"

namespace kio {

class ButtonBase;
class Popup;
class Text;

/// The coin balance. At home it leaves out the coins that are still flying to it.
class GoldPanel : public Component {
public:
    Ref<Text> valueField;
    /// What flying rewards aim at.
    Ref<Object> icon;
    /// Optional.
    Ref<ButtonBase> button;
    Prefab<> shopPanelPrefab;

    void Start() override;

private:
    void Redraw();
};

/// The lotus balance, less what is still flying to it.
class LotusPanel : public Component {
public:
    Ref<Text> valueField;
    /// What flying rewards aim at.
    Ref<Object> icon;
    /// Optional.
    Ref<ButtonBase> button;
    Prefab<Popup> lotusInfoPopupPrefab;

    void Start() override;

private:
    void Redraw();
};

/// With a shop it has a plus sign and takes taps.
Ref<GoldPanel> BuildGoldPanel(Object& parent, Placement placement, Prefab<> shopPanelPrefab = {});
Ref<LotusPanel> BuildLotusPanel(Object& parent, Placement placement);

}  // namespace kio
