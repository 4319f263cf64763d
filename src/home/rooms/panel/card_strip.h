#pragma once

#include <string>
#include <string_view>

#include "core/input/back_button_manager.h"
#include "core/tween/tween_data.h"
#include "engine/base/event.h"
#include "engine/object/component.h"
#include "engine/tween/tween.h"

namespace kio {

class JuicyButton;
class Menu_DecorationPanelItem;
class Text;
class Menu_RoomsManager;

/// A panel of cards that slides in at the foot of the screen. It takes taps and the back key only while it is shown.
class DecorationCardStrip : public Component, public IBackButtonListener {
public:
    TweenDataFloat panelShowTD;
    TweenDataFloat panelHideTD;
    Ref<Object> rt;
    Ref<JuicyButton> closeButton;
    /// What is being chosen, and under it a line on how, which only a newcomer is shown.
    Ref<Text> heading;
    Ref<Text> hint;
    Ref<Menu_RoomsManager> rooms;
    Ref<Menu_DecorationPanelItem> selectedCard;
    /// After the close button or the back key has hidden it.
    Event<> OnClosed;

    virtual Tween HidePanel();

    void OnCreate() override;
    void OnBackButtonPressed() override { CloseClicked(); }

protected:
    bool isShown() const { return isShown_; }
    /// Whether the hint is still shown: while the player has placed no more than this many objects in all rooms.
    virtual int hintedUntilPlaced() const = 0;
    Tween SlideIn();
    /// The height in the world of the panel's top edge once it has slid in.
    float ShownTop() const;
    void Fill(Menu_DecorationPanelItem& card, int objectIndex, int colorIndex) const;

private:
    Tween Slide(const TweenDataFloat& slideTD);
    void CloseClicked();

    Tween slide_;
    bool isShown_ = false;
};

/// Makes the strip's object a hidden panel with a cross, a heading and a hint, and answers the row in which its cards
/// stand. `height` is that of what lies below the heading.
Object& BuildCardStrip(DecorationCardStrip& strip, float height, std::string_view headingKey, std::string_view hintKey);

}  // namespace kio
