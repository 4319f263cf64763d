#pragma once

#include <array>

#include "home/rooms/panel/card_strip.h"
#include "home/rooms/view/room_layout.h"

namespace kio {

class Text;

/// Offers one object in its three colours, and previews the selected one in the room.
class DecorationPanelColorSelection : public DecorationCardStrip {
public:
    TweenDataFloat costTextFieldBounceTD;
    Ref<Text> costTextField;
    Ref<JuicyButton> applyButton;
    std::array<Ref<Menu_DecorationPanelItem>, kRoomColors> cards;
    /// `selectedCard` holds what is to be bought.
    Event<> OnApplyClicked;

    Tween ShowPanel(int objectIndex);
    Tween HidePanel() override;
    /// Ends the preview. The strip stays, with no card selected.
    void HideObject();
    /// Ends the preview of an object that has been bought, which stays in view to be placed.
    void KeepObject();

    void OnCreate() override;

protected:
    int hintedUntilPlaced() const override { return 0; }

private:
    void SelectCard(Ref<Menu_DecorationPanelItem> card, bool isFirstShow);

    int selectedObjectIndex_ = 0;
};

Ref<DecorationPanelColorSelection> BuildColorSelection(Object& parent);

}  // namespace kio
