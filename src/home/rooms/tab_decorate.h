#pragma once

#include <vector>

#include "core/input/back_button_manager.h"
#include "core/tween/tween_data.h"
#include "engine/object/component.h"
#include "home/openers/home_popup_opener.h"

namespace kio {

class Menu_DecorationPanel;

/// The decoration mode of the home screen, in which the buttons make way for the card strips.
class Menu_TabDecorate : public Component, public IBackButtonListener {
public:
    struct HideShowData {
        Ref<Object> target;
        TweenDataFloat showTD;
        TweenDataFloat hideTD;
    };

    std::vector<HideShowData> hideShowDataX;
    std::vector<HideShowData> hideShowDataY;
    Ref<Menu_DecorationPanel> decorationPanel;
    /// Disabled while the mode is open.
    Ref<Component> tabSlider;

    /// For a builder: while the mode is open, `target` stands `offset` away from where it is now.
    void SlideAway(Object& target, Vec2 offset);

    void Open();
    void Hide();
    void HideBottomPanel() { Slide(&HideShowData::hideTD); }
    void ShowBottomPanel() { Slide(&HideShowData::showTD); }

    void OnBackButtonPressed() override { Hide(); }

private:
    void Slide(TweenDataFloat HideShowData::* way);

    bool isOpen_ = false;
};

/// Opens the decoration mode once, when a new player first comes home with lotus to spend.
class FirstDecorationOpener : public Component, public IHomePopupOpener {
public:
    Ref<Menu_TabDecorate> decorateTab;

    Task<> Open() override;
};

}  // namespace kio
