#pragma once

#include <optional>
#include <string>

#include "engine/base/callback.h"
#include "engine/object/component.h"
#include "engine/task/task.h"

namespace kio {

class ButtonExtended;
class JuicyButton;
class Popup;
class Text;
class TextAutoResize;

/// However it closes, exactly one callback runs: yes for the yes button, no for everything else.
class PopupYesNo : public Component {
public:
    Ref<Popup> popup;
    Ref<Text> titleField;
    Ref<TextAutoResize> textField;
    Ref<Text> yesTextField;
    Ref<Text> noTextField;
    Ref<JuicyButton> yesButton;
    Ref<JuicyButton> noButton;

    void Show(std::string title, std::string text, std::string yesText, std::string noText, Action yesCallback,
              Action noCallback);

    void Start() override;

private:
    Action yesCallback_;
    Action noCallback_;
};

class PopupOk : public Component {
public:
    Ref<Popup> popup;
    Ref<Text> titleField;
    Ref<TextAutoResize> textField;
    Ref<Text> buttonTextField;
    Ref<JuicyButton> button;

    /// Completes when it has closed.
    Task<> Open(std::string title, std::string text, std::string buttonText);

    void Start() override;
};

/// Trying again is the caller's business: it repeats its request, and shows a new popup if that fails too.
class NoInternetPopup : public Component {
public:
    Ref<Popup> popup;
    Ref<JuicyButton> button;
    Ref<ButtonExtended> bgButton;
    Ref<Object> closeButton;
    Ref<TextAutoResize> textField;

    void Open(Action onTryAgain, Action onCancel, bool canBeClosed, std::optional<std::string> customText = {});
    /// True for "try again".
    Task<bool> OpenAsync(bool canBeClosed, std::optional<std::string> customText = {});

    void Start() override;

private:
    Action onTryAgain_;
    Action onCancel_;
};

Ref<PopupYesNo> BuildPopupYesNo(Object& parent);
Ref<PopupOk> BuildPopupOk(Object& parent);
Ref<NoInternetPopup> BuildNoInternetPopup(Object& parent);

}  // namespace kio
