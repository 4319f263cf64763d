#pragma once

#include "engine/graphics/sprite.h"
#include "engine/object/component.h"

namespace kio {

class ButtonBase;
class Image;
class Text;

/// A consent panel that needs nothing of the game: it brings its own texts, and follows the device's language.
class CustomGdpr : public Component {
public:
    Ref<Text> headerText;
    Ref<Text> descriptionText;
    Ref<Text> acceptText;
    Ref<Text> consentText;
    Ref<ButtonBase> acceptButton;

    void Open();
    void Close();
    void LocalizeTexts();

    void OnCreate() override;
};

/// That panel's do-not-sell switch. It goes beside a `Toggle`, and is built in its off look.
class CustomGdprSwitchToggle : public Component {
public:
    Ref<Object> knob;
    Ref<Image> backgroundImage;
    Sprite onBackground;
    Sprite offBackground;

    void OnSwitch(bool isOn);

    void OnCreate() override;

private:
    Vec2 handlePosition_;
};

/// Hidden until it is opened.
Ref<CustomGdpr> BuildCustomGdpr(Object& parent);

}  // namespace kio
