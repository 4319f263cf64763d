#pragma once

#include <string>

#include "engine/object/component.h"
#include "engine/object/layout.h"
#include "engine/task/promise.h"
#include "engine/task/task.h"

namespace kio {

class JuicyButton;
class OnScreenKeyboard;

/// One opening of the device's keyboard, awaited: whether the player confirmed, and the text as it was left.
class VirtualKeyboard : public Tracked {
public:
    struct Response {
        bool isOk = false;
        std::string text;
    };

    /// While it is open, a second call answers the same task.
    Task<Response> OpenAsync(std::string initialText, int characterLimit);

private:
    void Poll();

    Ref<OnScreenKeyboard> keyboard_;
    Promise<Response> promise_;
    std::string lastText_;
    bool open_ = false;
};

/// Opens the keyboard on the draft and sends what the player confirms to the team. A draft that is cancelled, or
/// whose send fails, is kept for the next opening.
class Teams_MessageButton : public Component {
public:
    static constexpr int kCharacterLimit = 500;

    Ref<JuicyButton> button;
    std::string message;

    Task<> OnClick();

    void Start() override;

private:
    bool open_ = false;
};

Ref<Teams_MessageButton> BuildMessageButton(Object& parent, Placement placement);

}  // namespace kio
