#pragma once

#include <string>

#include "engine/input/pointer.h"
#include "engine/object/prefab.h"
#include "engine/tween/tween.h"

namespace kio {

class ButtonBase;
class EventInfoPanel;
class JuicyButton;

/// Opens a panel that explains the screen.
class InfoButton : public Component {
public:
    Ref<ButtonBase> button;
    Prefab<EventInfoPanel> tutorialPopupPrefab;

    void Start() override;
};

/// Logs an analytics event for each click of either button.
class ButtonClickEventSender : public Component {
public:
    std::string eventName;
    Ref<ButtonBase> button;
    Ref<JuicyButton> juicyButton;

    void Start() override;

private:
    void Send();
};

/// Lets a swipe that starts on a button still change the home screen's tab.
class ButtonRouteDragToTabSlider : public Component, public IDragHandler {
public:
    Ref<IDragHandler> tabSlider;

    void OnBeginDrag(const PointerEvent& pointer) override;
    void OnDrag(const PointerEvent& pointer) override;
    void OnEndDrag(const PointerEvent& pointer) override;
};

/// Shakes something that refuses a tap, along a random line.
class ObjectShaker : public Component {
public:
    int totalShakeCount = 3;
    /// In world units.
    float shakeAmount = 1;
    float singleShakeDur = 0.1f;

    void Shake();
    /// Ends a shake at once, back at its rest position.
    void Stop() { shake_.Complete(); }

private:
    Sequence shake_;
};

}  // namespace kio
