#pragma once

#include <string>

#include "engine/object/component.h"

namespace kio {

class JuicyButton;
class Popup;
class TextField;

/// The device's text keyboard, polled for its state and text. Where the device has none of its own, as on the
/// desktop, it is a sheet with one field: Enter or the tick confirms, the cross, the back key or a tap beside it
/// cancels.
class OnScreenKeyboard : public Component {
public:
    enum class Status { Visible, Done, Canceled, LostFocus };

    struct Options {
        bool autocorrection = true;
        bool multiline = false;
        bool secure = false;
        bool alert = false;
        std::string placeholder;
        /// Characters (code points); 0 is no limit.
        int characterLimit = 0;
    };

    Ref<Popup> popup;
    Ref<TextField> field;
    Ref<JuicyButton> doneButton;

    static Ref<OnScreenKeyboard> Open(std::string text, const Options& options);

    Status status() const { return status_; }
    std::string text() const;

    void Start() override;
    void OnDestroy() override;

private:
    void Finish(Status status);

    Status status_ = Status::Visible;
    std::string lastText_;
};

Ref<OnScreenKeyboard> BuildOnScreenKeyboard(Object& parent);

}  // namespace kio
