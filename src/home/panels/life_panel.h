#pragma once

#include "engine/object/component.h"
#include "engine/object/layout.h"
#include "engine/object/prefab.h"

namespace kio {

class JuicyButton;
class IFreeLivesPopup;
class MoreLivesPopup;
class Text;

/// The lives and the time to the next one, or the time left of unlimited life; less what is still flying to it.
class LifePanel : public Component {
public:
    /// What flying rewards aim at.
    Ref<Object> icon;
    Ref<Object> infinitySymbol;
    Ref<Text> lifesText;
    Ref<Text> timeLeftText;
    /// Optional.
    Ref<JuicyButton> button;
    Ref<Object> plusIcon;
    Prefab<MoreLivesPopup> moreLivesPopupPrefab;
    /// The lives that team mates sent. Without it, a tap on full lives only says that they are full.
    Prefab<IFreeLivesPopup> freeLivesPopupPrefab;

    void Start() override;

private:
    void Redraw();
    void OnPressed();
};

Ref<LifePanel> BuildLifePanel(Object& parent, Placement placement);

}  // namespace kio
